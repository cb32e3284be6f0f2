#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "app/icons.h"
#include "app/utf16.h"
#include "assets/icon_data.h"

namespace {

struct Pixel {
    int R, G, B, A;
};

// The colour bitmap of an icon as 32-bit top-down pixels, and its size.
struct IconPixels {
    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Bits; // 0xAARRGGBB
};

IconPixels readIcon(HICON icon) {
    IconPixels out;
    ICONINFO info{};
    if (!GetIconInfo(icon, &info)) {
        return out;
    }
    BITMAP bm{};
    if (info.hbmColor && GetObjectW(info.hbmColor, sizeof(bm), &bm)) {
        out.Width = bm.bmWidth;
        out.Height = bm.bmHeight;
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
        bi.bmiHeader.biWidth = bm.bmWidth;
        bi.bmiHeader.biHeight = -bm.bmHeight;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        bi.bmiHeader.biCompression = BI_RGB;
        out.Bits.resize(static_cast<size_t>(bm.bmWidth) * bm.bmHeight);
        HDC dc = GetDC(nullptr);
        if (!GetDIBits(dc, info.hbmColor, 0, bm.bmHeight, out.Bits.data(), &bi, DIB_RGB_COLORS)) {
            out.Bits.clear();
        }
        ReleaseDC(nullptr, dc);
    }
    if (info.hbmColor) {
        DeleteObject(info.hbmColor);
    }
    if (info.hbmMask) {
        DeleteObject(info.hbmMask);
    }
    return out;
}

Pixel at(const IconPixels& p, int x, int y) {
    uint32_t v = p.Bits.at(static_cast<size_t>(y) * p.Width + x);
    return {int(v >> 16 & 0xFF), int(v >> 8 & 0xFF), int(v & 0xFF), int(v >> 24)};
}

bool closeTo(Pixel p, Pixel want) {
    auto close = [](int a, int b) { return a > b - 24 && a < b + 24; };
    return close(p.R, want.R) && close(p.G, want.G) && close(p.B, want.B) && close(p.A, want.A);
}

std::string str(Pixel p) {
    return std::to_string(p.R) + "," + std::to_string(p.G) + "," + std::to_string(p.B) + "," +
           std::to_string(p.A);
}

const Pixel transparent{0, 0, 0, 0};
const Pixel amber{245, 146, 31, 255};
const Pixel darkBlue{22, 60, 114, 255};
const Pixel white{255, 255, 255, 255};
const Pixel slate{45, 61, 92, 255};

struct Probe {
    int X, Y;
    Pixel Want;
};

struct IconCase {
    const char* Name;
    std::span<const uint8_t> Data;
    int Wanted;
    std::vector<Probe> Probes; // spots whose colour shows the right picture was decoded
};

TEST(IconFromICO, makesIconsOfTheWantedSizeFromTheEmbeddedFiles) {
    const IconCase cases[] = {
        {"app 256", appIconData, 256, {{2, 2, transparent}, {128, 20, white}, {62, 72, {27, 43, 77, 255}}}},
        {"app 32", appIconData, 32, {{0, 0, transparent}, {16, 3, white}}},
        {"cs16 64", cs16IconData, 64, {{2, 2, transparent}, {60, 60, transparent}, {23, 11, slate}}},
        {"cs2 64", cs2IconData, 64, {{1, 1, transparent}, {10, 32, amber}, {27, 10, white}, {50, 50, darkBlue}}},
    };
    for (const IconCase& c : cases) {
        SCOPED_TRACE(c.Name);
        HICON icon = static_cast<HICON>(iconFromICO(c.Data, c.Wanted));
        ASSERT_NE(icon, nullptr);
        IconPixels pixels = readIcon(icon);
        EXPECT_EQ(pixels.Width, c.Wanted);
        EXPECT_EQ(pixels.Height, c.Wanted);
        ASSERT_FALSE(pixels.Bits.empty());
        for (const Probe& p : c.Probes) {
            Pixel got = at(pixels, p.X, p.Y);
            EXPECT_TRUE(closeTo(got, p.Want)) << "at " << p.X << "," << p.Y << ": " << str(got)
                                           << ", want " << str(p.Want);
        }
        DestroyIcon(icon);
    }
}

TEST(IconFromICO, brokenFilesGiveNoIcon) {
    // A directory with one 32-pixel entry whose 40 bytes are no image at all.
    std::vector<uint8_t> garbage = {0, 0, 1, 0, 1, 0, 32, 32, 0, 0, 0, 0, 32, 0,
                                    40, 0, 0, 0, 22, 0, 0, 0};
    garbage.resize(62, 0x5A);
    std::vector<uint8_t> truncated(appIconData.begin(), appIconData.begin() + 5);
    std::vector<uint8_t> cursor(appIconData.begin(), appIconData.end());
    cursor[2] = 2;
    // The 32-pixel entry's image cut in half: the PNG decoder must refuse it.
    std::vector<uint8_t> halfPng(appIconData.begin(), appIconData.end());
    uint32_t size32;
    std::memcpy(&size32, &halfPng[6 + 16 * 2 + 8], 4);
    size32 /= 2;
    std::memcpy(&halfPng[6 + 16 * 2 + 8], &size32, 4);
    const std::pair<const char*, std::vector<uint8_t>> files[] = {
        {"no image data", garbage},
        {"five bytes", truncated},
        {"cursor file", cursor},
        {"half a PNG", halfPng},
    };
    for (const auto& [name, data] : files) {
        EXPECT_EQ(iconFromICO(data, 32), nullptr) << name;
    }
}

TEST(IconFromICO, loadIconsFillsAllFourHandles) {
    loadIcons();
    for (IconHandle icon : {iconAppLarge, iconAppSmall, iconCS16, iconCS2}) {
        EXPECT_NE(icon, nullptr);
    }
    EXPECT_EQ(readIcon(static_cast<HICON>(iconAppLarge)).Width, 256);
    EXPECT_EQ(readIcon(static_cast<HICON>(iconAppSmall)).Width, 32);
    EXPECT_EQ(readIcon(static_cast<HICON>(iconCS16)).Width, 64);
    EXPECT_EQ(readIcon(static_cast<HICON>(iconCS2)).Width, 64);
}

// The launcher sits in the build root; this test runs from <root>/tests/app.
std::wstring launcherExePath() {
    wchar_t self[MAX_PATH];
    std::wstring path(self, GetModuleFileNameW(nullptr, self, MAX_PATH));
    for (int i = 0; i < 3; ++i) {
        path.resize(path.find_last_of(L"\\/"));
    }
    return path + L"\\KavrinGameLauncher.exe";
}

const WORD english = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US); // 1033

std::span<const uint8_t> resource(HMODULE module, const wchar_t* type, int id) {
    HRSRC found = FindResourceExW(module, type, MAKEINTRESOURCEW(id), english);
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    if (!loaded) {
        return {};
    }
    return {static_cast<const uint8_t*>(LockResource(loaded)), SizeofResource(module, found)};
}

uint32_t le(std::span<const uint8_t> d, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        v = v << 8 | d[at + i];
    }
    return v;
}

// A string value of a version block: it follows its NUL-terminated key, 32-bit aligned.
std::u16string versionString(std::span<const uint8_t> block, const std::u16string& key) {
    std::u16string text(reinterpret_cast<const char16_t*>(block.data()), block.size() / 2);
    size_t at = text.find(key + u'\0');
    if (at == std::u16string::npos) {
        return u"(missing)";
    }
    at = (at + key.size() + 1 + 1) / 2 * 2; // round up to 4 bytes = 2 units
    return text.substr(at, text.find(u'\0', at) - at);
}

class LauncherExe : public testing::Test {
protected:
    void SetUp() override {
        module = LoadLibraryExW(launcherExePath().c_str(), nullptr,
                                LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(module, nullptr) << "KavrinGameLauncher.exe must be built before this test";
    }
    void TearDown() override {
        if (module) {
            FreeLibrary(module);
        }
    }
    HMODULE module = nullptr;
};

TEST_F(LauncherExe, iconGroupOneHoldsTheSevenImagesOfAppIco) {
    std::span<const uint8_t> group = resource(module, RT_GROUP_ICON, 1);
    ASSERT_EQ(group.size(), 6u + 7 * 14);
    EXPECT_EQ(le(group, 2, 2), 1u);
    ASSERT_EQ(le(group, 4, 2), 7u);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        size_t g = 6 + 14 * i;  // group entry: the file entry with a 16-bit id for its offset
        size_t f = 6 + 16 * i;
        EXPECT_EQ(group[g], appIconData[f]);
        EXPECT_EQ(le(group, g + 8, 4), le(appIconData, f + 8, 4));
        EXPECT_EQ(le(group, g + 12, 2), uint32_t(i + 1));
        std::span<const uint8_t> image = resource(module, RT_ICON, i + 1);
        std::span<const uint8_t> want = appIconData.subspan(le(appIconData, f + 12, 4),
                                                            le(appIconData, f + 8, 4));
        EXPECT_TRUE(std::equal(image.begin(), image.end(), want.begin(), want.end()));
    }
}

TEST_F(LauncherExe, versionBlockNamesTheProduct) {
    std::span<const uint8_t> block = resource(module, RT_VERSION, 1);
    ASSERT_GT(block.size(), 92u);
    const uint8_t signature[] = {0xBD, 0x04, 0xEF, 0xFE};
    auto fixed = std::search(block.begin(), block.end(), signature, signature + 4);
    ASSERT_NE(fixed, block.end());
    size_t at = fixed - block.begin();
    EXPECT_EQ(le(block, at + 8, 4), 0x00010008u);  // file version 1.8
    EXPECT_EQ(le(block, at + 12, 4), 0x00010000u); // .1.0
    EXPECT_EQ(le(block, at + 16, 4), 0x00010008u); // product version 1.8
    EXPECT_EQ(le(block, at + 20, 4), 0x00010000u);
    const std::pair<std::u16string, std::u16string> strings[] = {
        {u"CompanyName", u"Kavrin"},
        {u"FileDescription", u"Kavrin Game Launcher"},
        {u"FileVersion", u"1.8.1.0"},
        {u"OriginalFilename", u"KavrinGameLauncher.exe"},
        {u"ProductName", u"Kavrin Game Launcher"},
        {u"ProductVersion", u"1.8.1"},
    };
    for (const auto& [key, value] : strings) {
        EXPECT_TRUE(versionString(block, key) == value) << utf8(key);
    }
}

TEST_F(LauncherExe, manifestRunsAsInvokerOnWindows7To11WithoutDpiAwareness) {
    std::span<const uint8_t> bytes = resource(module, MAKEINTRESOURCEW(24), 1);
    std::string manifest(bytes.begin(), bytes.end());
    for (const char* part :
         {"level=\"asInvoker\"", "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",
          "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}", "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",
          "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"}) {
        EXPECT_NE(manifest.find(part), std::string::npos) << part;
    }
    EXPECT_EQ(manifest.find("dpiAware"), std::string::npos);
}

TEST_F(LauncherExe, isAWindowsSubsystemProgram) {
    // The data-file mapping is the image with its low bits tagged.
    auto base = reinterpret_cast<const uint8_t*>(reinterpret_cast<uintptr_t>(module) & ~uintptr_t{3});
    auto dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    ASSERT_EQ(dos->e_magic, IMAGE_DOS_SIGNATURE);
    auto nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    EXPECT_EQ(nt->OptionalHeader.Subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI); // no console window
}

} // namespace
