// A contrast theme under Wine, which cannot report one (SPI_GETHIGHCONTRAST always says off in
// Wine 8): the system's colours are set with SetSysColors, the theme is reported on through this
// file's highContrastOn (linked in place of the system's), and the servers page is drawn as the
// window draws it. With KAVRIN_CONTRAST_SHOTS set to a folder (Z:\... under Wine), the page is
// also saved there in both palettes as BMP files, for people to look at.
#include "base/win.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../../support/views.h"
#include "ui/draw/frame.h"
#include "ui/draw/palette.h"
#include "ui/view/elements.h"

namespace {

bool contrastReported = false;

} // namespace

// The link-time seam: this test's answer in place of ui/draw/high_contrast_win.cpp's.
bool highContrastOn() {
    return contrastReported;
}

namespace {

constexpr int width = 1180;
constexpr int height = 760;

// The eight system colours a palette reads, by COLOR_* index.
constexpr int systemIndexes[] = {COLOR_WINDOW,    COLOR_WINDOWTEXT,    COLOR_BTNFACE,  COLOR_BTNTEXT,
                                 COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT, COLOR_HOTLIGHT, COLOR_GRAYTEXT};

// Eight different colours, so that each check tells which one a pixel got.
const SystemColors distinct{rgb(8, 8, 40),      rgb(250, 250, 210), rgb(60, 0, 60),    rgb(200, 255, 200),
                            rgb(255, 140, 0),   rgb(0, 0, 120),     rgb(0, 200, 255),  rgb(128, 128, 100)};

// A dark contrast theme in the manner of Windows 11's Aquatic, for the picture.
const SystemColors aquatic{rgb(32, 32, 32),     rgb(255, 255, 255), rgb(32, 32, 32),   rgb(255, 255, 255),
                           rgb(142, 227, 240),  rgb(38, 59, 80),    rgb(117, 233, 252), rgb(166, 166, 166)};

void setSystemColors(const SystemColors& c) {
    const COLORREF values[] = {c.Window,    c.WindowText,    c.ButtonFace, c.ButtonText,
                               c.Highlight, c.HighlightText, c.HotLight,   c.GrayText};
    ASSERT_TRUE(SetSysColors(8, systemIndexes, values));
}

// The system's own colours, put back after each test: the test prefix is shared.
struct ContrastTest : testing::Test {
    COLORREF Saved[8] = {};

    void SetUp() override {
        for (int i = 0; i < 8; ++i) Saved[i] = GetSysColor(systemIndexes[i]);
    }
    void TearDown() override {
        SetSysColors(8, systemIndexes, Saved);
        contrastReported = false;
    }
};

// The servers page of Counter-Strike 1.6 with an online, an offline and a not yet asked row,
// drawn at 96 DPI in the palette of the system's state now.
struct DrawnPage {
    HDC Dc = nullptr;
    HBITMAP Bitmap = nullptr;
    HGDIOBJ Old = nullptr;
    const uint32_t* Pixels = nullptr;
    PaintKit Kit;

    DrawnPage() {
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB};
        void* bits = nullptr;
        Dc = CreateCompatibleDC(nullptr);
        Bitmap = CreateDIBSection(Dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        Old = SelectObject(Dc, Bitmap);
        Pixels = static_cast<const uint32_t*>(bits);
        Kit = makePaintKit(96);
        Kit.Colors = currentPalette();
        ViewState s = mixed(gameCS16, pageServers);
        const Canvas canvas{deviceContextOf(Dc), &Kit};
        const View view = viewOf(s);
        drawFrame(&canvas, elements(view), view.FocusCues, width, height);
        GdiFlush();
    }
    ~DrawnPage() {
        SelectObject(Dc, Old);
        DeleteObject(Bitmap);
        DeleteDC(Dc);
        freePaintKit(Kit);
    }

    // DIB pixels are 0x00RRGGBB; colours 0x00BBGGRR.
    Color at(int x, int y) const {
        const uint32_t p = Pixels[y * width + x];
        return rgb((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
    int count(Color c, int left, int top, int right, int bottom) const {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) n += at(x, y) == c;
        return n;
    }

    // KAVRIN_CONTRAST_SHOTS\name.bmp, when the folder is given.
    void saveAs(const char* name) const {
        const char* folder = std::getenv("KAVRIN_CONTRAST_SHOTS");
        if (folder == nullptr) return;
        const std::string path = std::string(folder) + "\\" + name + ".bmp";
        BITMAPINFOHEADER header{sizeof header, width, -height, 1, 32, BI_RGB};
        const DWORD size = width * height * 4;
        BITMAPFILEHEADER file{0x4D42, sizeof file + sizeof header + size, 0, 0, sizeof file + sizeof header};
        FILE* out = std::fopen(path.c_str(), "wb");
        ASSERT_NE(out, nullptr) << path;
        std::fwrite(&file, sizeof file, 1, out);
        std::fwrite(&header, sizeof header, 1, out);
        std::fwrite(Pixels, size, 1, out);
        std::fclose(out);
    }
};

TEST_F(ContrastTest, theSystemsColoursReachThePaletteOnlyWithAContrastTheme) {
    setSystemColors(distinct);
    contrastReported = false;
    EXPECT_EQ(currentPalette().Background, colorBg) << "no contrast theme: the launcher's own";
    contrastReported = true;
    const Palette p = currentPalette();
    const Palette expected = paletteFor(true, distinct);
    EXPECT_EQ(p.Background, distinct.Window);
    EXPECT_EQ(p.Text, distinct.WindowText);
    EXPECT_EQ(p.Button.Fill, distinct.ButtonFace);
    EXPECT_EQ(p.Button.Text, distinct.ButtonText);
    EXPECT_EQ(p.SelectedCard, distinct.Highlight);
    EXPECT_EQ(p.SelectedText, distinct.HighlightText);
    EXPECT_EQ(p.Link, distinct.HotLight);
    EXPECT_EQ(p.Muted, distinct.GrayText);
    EXPECT_EQ(p.Mark[toneIndex(Tone::Good)], expected.Mark[toneIndex(Tone::Good)]);
}

TEST_F(ContrastTest, theServersPageIsDrawnInTheSystemsColours) {
    setSystemColors(distinct);
    contrastReported = true;
    const DrawnPage page;
    const SystemColors& c = distinct;
    struct Spot {
        int X, Y;
        Color Expected;
        const char* What;
    };
    const Spot spots[] = {
        {10, 400, c.Window, "the background"},
        {500, 50, c.Window, "the header band"},
        {500, 101, c.WindowText, "the header's rule"},
        {25, 600, c.Window, "the sidebar"},
        {200, 170, c.Highlight, "the selected game's card"},
        {31, 196, c.Highlight, "its border"},
        {200, 240, c.Window, "the other game's card"},
        {31, 266, c.WindowText, "its border"},
        {40, 403, c.Highlight, "the shown page's button"},
        {40, 350, c.ButtonFace, "another page's button"},
        {975, 262, c.ButtonFace, "a row's PRIPOJIŤ"},
        {1000, 147, c.ButtonFace, "the refresh button"},
        {341, 262, c.Highlight, "an online row's dot"},
        {341, 324, c.WindowText, "an offline row's dot"},
        {341, 386, c.GrayText, "a row not yet asked: its dot"},
    };
    for (const Spot& s : spots) {
        EXPECT_EQ(page.at(s.X, s.Y), s.Expected) << s.What << " at " << s.X << ", " << s.Y;
    }
    EXPECT_GT(page.count(c.HotLight, 101, 12, 330, 52), 20) << "the title that opens the site";
    EXPECT_GT(page.count(c.HighlightText, 99, 172, 279, 200), 20) << "the selected game's title";
    EXPECT_GT(page.count(c.ButtonText, 968, 243, 1122, 281), 20) << "PRIPOJIŤ's label";
    EXPECT_GT(page.count(c.WindowText, 648, 306, 760, 342), 5) << "the offline row's map column: offline";
    EXPECT_GT(page.count(c.GrayText, 357, 264, 630, 283), 5) << "a row's address, secondary text";
}

// The picture of the page in both palettes (and a check that the own one ignores the system's).
TEST_F(ContrastTest, theServersPageInAContrastThemeBesideTheOwnPalette) {
    setSystemColors(aquatic);
    contrastReported = false;
    const DrawnPage own;
    EXPECT_EQ(own.at(10, 400), colorBg);
    EXPECT_EQ(own.at(40, 403), colorBlue);
    own.saveAs("servers-own");
    contrastReported = true;
    const DrawnPage contrast;
    EXPECT_EQ(contrast.at(10, 400), aquatic.Window);
    EXPECT_EQ(contrast.at(40, 403), aquatic.Highlight);
    contrast.saveAs("servers-contrast");
}

} // namespace
