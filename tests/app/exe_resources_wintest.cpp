// The launcher executable's own resources: its icon group, version block and manifest.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <span>
#include <string>

#include "assets/icon_data.h"
#include "base/settings.h"
#include "base/utf16.h"

namespace {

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
    unsigned major = 0, minor = 0, patch = 0;
    ASSERT_EQ(std::sscanf(appVersion, "%u.%u.%u", &major, &minor, &patch), 3);
    EXPECT_EQ(le(block, at + 8, 4), major << 16 | minor); // file version, high then low word
    EXPECT_EQ(le(block, at + 12, 4), patch << 16);
    EXPECT_EQ(le(block, at + 16, 4), major << 16 | minor); // product version
    EXPECT_EQ(le(block, at + 20, 4), patch << 16);
    const std::u16string version = *utf16(appVersion);
    // The settings the code was built with, as the release packer reads them back.
    const std::u16string settings = u"Servers " + *utf16(serverHost) + u" (" + *utf16(serverIP) +
                                    u"), web " + *utf16(siteRootURL);
    const std::pair<std::u16string, std::u16string> strings[] = {
        {u"CompanyName", u"Kavrin"},
        {u"Comments", settings},
        {u"FileDescription", u"Kavrin Game Launcher"},
        {u"FileVersion", version + u".0"},
        {u"OriginalFilename", u"KavrinGameLauncher.exe"},
        {u"ProductName", u"Kavrin Game Launcher"},
        {u"ProductVersion", version},
    };
    for (const auto& [key, value] : strings) {
        EXPECT_TRUE(versionString(block, key) == value) << utf8(key) << ": " << utf8(versionString(block, key));
    }
    // LICENSE's own line.
    EXPECT_EQ(utf8(versionString(block, u"LegalCopyright")).rfind("Copyright (c) ", 0), 0u)
        << utf8(versionString(block, u"LegalCopyright"));
}

// Windows 10 (1809 and later) and 11 only: one supportedOS id stands for both; the ids of
// Windows 7, 8 and 8.1 are gone with Steam's support for them.
TEST_F(LauncherExe, manifestRunsAsInvokerOnWindows10And11Only) {
    std::span<const uint8_t> bytes = resource(module, MAKEINTRESOURCEW(24), 1);
    std::string manifest(bytes.begin(), bytes.end());
    EXPECT_NE(manifest.find("level=\"asInvoker\""), std::string::npos);
    const std::string windows10 = "<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>";
    size_t at = manifest.find(windows10);
    EXPECT_NE(at, std::string::npos);
    EXPECT_EQ(manifest.find("<supportedOS "), at) << "a supportedOS before Windows 10's";
    EXPECT_EQ(manifest.find("<supportedOS ", at + 1), std::string::npos) << "another supportedOS";
}

// Common Controls 6: message boxes and dialogs drawn as the system draws its own.
TEST_F(LauncherExe, manifestAsksForCommonControls6) {
    std::span<const uint8_t> bytes = resource(module, MAKEINTRESOURCEW(24), 1);
    std::string manifest(bytes.begin(), bytes.end());
    size_t dependent = manifest.find("<dependentAssembly>");
    ASSERT_NE(dependent, std::string::npos);
    std::string identity = manifest.substr(dependent, manifest.find("/>", dependent) - dependent);
    for (const char* part :
         {"type=\"win32\"", "name=\"Microsoft.Windows.Common-Controls\"", "version=\"6.0.0.0\"",
          "processorArchitecture=\"*\"", "publicKeyToken=\"6595b64144ccf1df\"", "language=\"*\""}) {
        EXPECT_NE(identity.find(part), std::string::npos) << part;
    }
}

// The element's text with its namespace, or "(missing)".
std::string element(const std::string& xml, const std::string& name) {
    size_t open = xml.find("<" + name + " ");
    size_t start = open == std::string::npos ? open : xml.find('>', open);
    size_t end = start == std::string::npos ? start : xml.find("</" + name + ">", start);
    if (end == std::string::npos) {
        return "(missing)";
    }
    return xml.substr(open, end - open);
}

// Per-monitor DPI aware: Windows 10 1607 and later read dpiAwareness (V2 first, then the first
// per-monitor mode as a fallback); the older dpiAware element is left to systems not supported.
TEST_F(LauncherExe, manifestDeclaresPerMonitorDpiAwareness) {
    std::span<const uint8_t> bytes = resource(module, MAKEINTRESOURCEW(24), 1);
    std::string manifest(bytes.begin(), bytes.end());
    EXPECT_EQ(element(manifest, "dpiAwareness"),
              "<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">"
              "PerMonitorV2, PerMonitor");
    EXPECT_EQ(element(manifest, "dpiAware"), "(missing)");
    size_t settings = manifest.find("<windowsSettings>");
    size_t application = manifest.find("<application xmlns=\"urn:schemas-microsoft-com:asm.v3\">");
    ASSERT_NE(application, std::string::npos);
    EXPECT_GT(settings, application);
    EXPECT_GT(manifest.find("<dpiAwareness "), settings);
    EXPECT_LT(manifest.find("<dpiAwareness "), manifest.find("</windowsSettings>"));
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
