/*
 * Makes real Windows icons from the embedded icon files and reads them back through GDI to check
 * their size and picture. readIcon turns an icon handle into IconPixels, at picks one pixel from
 * that, and closeTo compares it with the colour a Probe wants. Broken files only have to give a
 * null handle. The last two tests take their icons from loadAppIcons and makePaintKit and look at
 * sizes alone, and each test frees what it made.
 */
#include <gtest/gtest.h>

#include "base/win.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "ui/draw/canvas.h"
#include "ui/draw/icons.h"
#include "base/utf16.h"
#include "assets/icon_data.h"

namespace {

struct Pixel {
    int R, G, B, A;
};

// The colour bitmap of an icon as 32-bit top-down pixels, and its size.
struct IconPixels {
    // Width and Height stay 0 when the icon can't be queried or has no colour bitmap, so the
    // tests' size checks fail then.
    int Width = 0;
    int Height = 0;
    // Rows run from the top without padding, Width entries each. Empty when the pixels could not
    // be read.
    std::vector<uint32_t> Bits; // 0xAARRGGBB
};

// GetIconInfo hands out new copies of the icon's bitmaps, which the caller must delete. Both go at
// the end here, while the icon itself stays with the caller.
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
        // A negative height asks for the rows from the top down; with a positive one they would
        // come bottom up and at would read the mirrored row.
        bi.bmiHeader.biHeight = -bm.bmHeight;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        bi.bmiHeader.biCompression = BI_RGB;
        out.Bits.resize(static_cast<size_t>(bm.bmWidth) * bm.bmHeight);
        HDC dc = GetDC(nullptr);
        // The zeros left by resize would pass for transparent pixels, so a failed read empties
        // Bits, which the first test checks before probing.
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

// In a picture 64 wide, x 10 and y 32 give index 32 * 64 + 10 = 2058.
Pixel at(const IconPixels& p, int x, int y) {
    uint32_t v = p.Bits.at(static_cast<size_t>(y) * p.Width + x);
    return {int(v >> 16 & 0xFF), int(v >> 8 & 0xFF), int(v & 0xFF), int(v >> 24)};
}

// The bounds are strict, so a channel may be off by 23 at most: amber's blue of 31 accepts 8 to
// 54. Alpha counts like the colours.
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
        HICON icon = hiconOf(iconFromICO(c.Data, c.Wanted));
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
    // 62 is the 22 bytes of directory plus the 40 the entry claims. The entry thus ends exactly
    // with the file and can be chosen, and the refusal has to come from decoding its bytes.
    garbage.resize(62, 0x5A);
    // One byte short of the six-byte header.
    std::vector<uint8_t> truncated(appIconData.begin(), appIconData.begin() + 5);
    std::vector<uint8_t> cursor(appIconData.begin(), appIconData.end());
    // The low byte of the type field, 1 in an icon file. The rest stays intact, so only the type
    // can cause the refusal.
    cursor[2] = 2;
    // The 32-pixel entry's image cut in half: the PNG decoder must refuse it.
    std::vector<uint8_t> halfPng(appIconData.begin(), appIconData.end());
    uint32_t size32;
    // The 32-pixel entry is the third, after 16 and 24, and its size field lies 8 bytes into it: 6
    // + 32 + 8 = 46. Only this number is halved; the width still matches 32 exactly, so the entry
    // is still the one chosen.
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

// The class icons come at the sizes asked for (the system's icon sizes at the display's DPI).
TEST(IconFromICO, loadAppIconsMakesTheClassIconsAtTheAskedSizes) {
    const std::pair<int, int> sizes[] = {{32, 16}, {48, 24}, {64, 32}};
    for (auto [large, small] : sizes) {
        AppIcons icons = loadAppIcons(large, small);
        ASSERT_NE(icons.Large, nullptr);
        ASSERT_NE(icons.Small, nullptr);
        EXPECT_EQ(readIcon(hiconOf(icons.Large)).Width, large);
        EXPECT_EQ(readIcon(hiconOf(icons.Small)).Width, small);
        freeIcon(icons.Large);
        freeIcon(icons.Small);
    }
}

// The tiles' icons are the image nearest to the 64-pixel icon scaled to the DPI, at that
// image's own size (ties go to the smaller, earlier image): at 96 DPI the 64-pixel images.
TEST(IconFromICO, tileIconsAreTheImageNearestTheScaledSizeAtItsOwnSize) {
    // 120 DPI scales 64 to 80, nearer to 64 than to 128. 144 DPI gives 96, 32 away from both, and
    // the tie goes to 64. 168 DPI gives 112, nearer to 128.
    const std::pair<int, int> cases[] = {{96, 64}, {120, 64}, {144, 64}, {168, 128}, {192, 128}};
    for (auto [dpi, width] : cases) {
        SCOPED_TRACE(dpi);
        PaintKit kit = makePaintKit(dpi);
        for (IconHandle icon : kit.TileIcons) {
            ASSERT_NE(icon, nullptr);
            IconPixels pixels = readIcon(hiconOf(icon));
            EXPECT_EQ(pixels.Width, width);
            EXPECT_EQ(pixels.Height, width);
        }
        freePaintKit(kit);
    }
}

} // namespace
