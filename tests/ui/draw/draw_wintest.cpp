// The GDI primitives under Wine: device-context hygiene, GDI object balance and pixels.
#include "base/win.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "../../support/gdi_count_win.h"
#include "ui/draw/frame.h"
#include "ui/draw/icons.h"
#include "ui/draw/primitives.h"
#include "ui/view/scale.h"

namespace {

constexpr int canvasWidth = 400;
constexpr int canvasHeight = 120;

// A memory bitmap to draw into, and the drawing target over it with the kit of a DPI.
struct Bitmap {
    HDC Dc = nullptr;
    HBITMAP Handle = nullptr;
    HGDIOBJ OldBitmap = nullptr;
    uint32_t* Pixels = nullptr;
    PaintKit* Kit = nullptr;
    Canvas Target;
};

Bitmap makeCanvas(Color background, int dpi = 96) {
    Bitmap c;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = canvasWidth;
    info.bmiHeader.biHeight = -canvasHeight; // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    c.Dc = CreateCompatibleDC(nullptr);
    c.Handle = CreateDIBSection(c.Dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    c.OldBitmap = SelectObject(c.Dc, c.Handle);
    c.Pixels = static_cast<uint32_t*>(bits);
    c.Kit = new PaintKit(makePaintKit(dpi));
    c.Target = Canvas{deviceContextOf(c.Dc), c.Kit};
    deviceFill(&c.Target, {0, 0, canvasWidth, canvasHeight}, background);
    GdiFlush();
    return c;
}

void freeCanvas(Bitmap& c) {
    SelectObject(c.Dc, c.OldBitmap);
    DeleteObject(c.Handle);
    DeleteDC(c.Dc);
    freePaintKit(*c.Kit);
    delete c.Kit;
}

// DIB pixels are 0x00RRGGBB; GDI colours are 0x00BBGGRR.
Color pixel(const Bitmap& c, int x, int y) {
    GdiFlush();
    uint32_t p = c.Pixels[y * canvasWidth + x];
    return rgb((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}


HICON solidIcon(Color color) {
    Bitmap c = makeCanvas(color);
    SelectObject(c.Dc, c.OldBitmap);
    HBITMAP mask = CreateBitmap(canvasWidth, canvasHeight, 1, 1, nullptr);
    ICONINFO info{TRUE, 0, 0, mask, c.Handle};
    HICON icon = CreateIconIndirect(&info);
    DeleteObject(mask);
    DeleteObject(c.Handle);
    DeleteDC(c.Dc);
    freePaintKit(*c.Kit);
    delete c.Kit;
    return icon;
}

using DrawTest = ::testing::Test;

TEST_F(DrawTest, gdiObjectCountIsObservable) {
    // Guards the balance test below: a count that never moves would prove nothing.
    long before = gdiObjects();
    HBRUSH brush = CreateSolidBrush(colorRed);
    EXPECT_EQ(gdiObjects(), before + 1);
    DeleteObject(brush);
    EXPECT_EQ(gdiObjects(), before);
}

TEST_F(DrawTest, everyPrimitiveRestoresTheContextAndFreesWhatItMade) {
    const std::pair<const char*, std::function<void(DcHandle)>> calls[] = {
        {"fillRect", [](DcHandle dc) { fillRect(dc, 1, 1, 50, 50, colorBlue); }},
        {"roundBox", [](DcHandle dc) { roundBox(dc, 1, 1, 90, 50, 12, colorCard, colorBorder); }},
        {"drawText", [](DcHandle dc) { drawText(dc, "Kavrin · Ďalšie", 1, 1, 200, 30, Font::Label, colorText, fmtLeft); }},
        {"dot", [](DcHandle dc) { dot(dc, 20, 20, colorGreen); }},
        {"crosshair", [](DcHandle dc) { crosshair(dc, 58, 50); }},
        {"ring", [](DcHandle dc) { ring(dc, 28, 10, 282, 76, 16, 2, colorText); }},
        {"button", [](DcHandle dc) { button(dc, 31, 10, 279, 53, "PREHĽAD", {colorBlue, colorBlue, colorText}); }},
        {"drawGameIcon", [](DcHandle dc) { drawGameIcon(dc, 10, 10, 56, 56, gameCS2, true, colorOrange); }},
        {"every element", [](DcHandle dc) {
             for (const Element& e : elements(View{})) drawElement(dc, e);
         }},
    };
    // At 144 DPI the borders are 2-pixel inside-frame pens: made and freed the same way.
    for (int dpi : {96, 144}) {
        Bitmap c = makeCanvas(colorBg, dpi);
        HGDIOBJ pen = GetCurrentObject(c.Dc, OBJ_PEN);
        HGDIOBJ brush = GetCurrentObject(c.Dc, OBJ_BRUSH);
        HGDIOBJ font = GetCurrentObject(c.Dc, OBJ_FONT);
        for (const auto& [name, call] : calls) {
            long before = gdiObjects();
            call(&c.Target);
            EXPECT_EQ(gdiObjects(), before) << name << " at " << dpi;
            EXPECT_EQ(GetCurrentObject(c.Dc, OBJ_PEN), pen) << name << " at " << dpi;
            EXPECT_EQ(GetCurrentObject(c.Dc, OBJ_BRUSH), brush) << name << " at " << dpi;
            EXPECT_EQ(GetCurrentObject(c.Dc, OBJ_FONT), font) << name << " at " << dpi;
        }
        freeCanvas(c);
    }
}

TEST_F(DrawTest, dotHasNoOutline) {
    Bitmap c = makeCanvas(colorBg);
    dot(&c.Target, 50, 50, colorRed);
    // The whole inner shape, edge pixels included, carries the one colour.
    for (int y = 46; y <= 53; ++y) {
        for (int x = 46; x <= 53; ++x) {
            if ((x - 49.5) * (x - 49.5) + (y - 49.5) * (y - 49.5) <= 16) {
                EXPECT_EQ(pixel(c, x, y), colorRed) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(pixel(c, 50, 44), colorBg);
    freeCanvas(c);
}

// The focus ring: its width (scaled) inside its rectangle, nothing filled, at both scales.
TEST_F(DrawTest, ringIsAnOutlineInsideItsRectangle) {
    for (int dpi : {96, 144}) {
        Bitmap c = makeCanvas(colorPanel, dpi);
        ring(&c.Target, 10, 10, 110, 60, 16, 2, colorText);
        const int left = 10 * dpi / 96, width = 2 * dpi / 96, middle = 35 * dpi / 96;
        EXPECT_EQ(pixel(c, left - 1, middle), colorPanel) << "outside, at " << dpi;
        for (int x = left; x < left + width; ++x) {
            EXPECT_EQ(pixel(c, x, middle), colorText) << x << " at " << dpi;
        }
        EXPECT_EQ(pixel(c, left + width, middle), colorPanel) << "inside, at " << dpi;
        EXPECT_EQ(pixel(c, 60 * dpi / 96, middle), colorPanel) << "not filled, at " << dpi;
        freeCanvas(c);
    }
}

TEST_F(DrawTest, drawTextLeavesTransparentModeAndItsColour) {
    Bitmap c = makeCanvas(colorBg);
    SetBkMode(c.Dc, OPAQUE);
    SetTextColor(c.Dc, colorRed);
    drawText(&c.Target, "HRY", 0, 0, 100, 30, Font::Label, colorOrange, fmtLeft);
    EXPECT_EQ(GetBkMode(c.Dc), TRANSPARENT);
    EXPECT_EQ(GetTextColor(c.Dc), colorOrange);
    freeCanvas(c);
}

bool samePixels(const Bitmap& a, const Bitmap& b, int height) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < canvasWidth; ++x)
            if (pixel(a, x, y) != pixel(b, x, y)) return false;
    return true;
}

TEST_F(DrawTest, ellipsisFormatEndsALongTextInAnEllipsis) {
    const std::wstring wide = L"Slovenský klient, Kavrin TAB a sedem LIVE komunitných serverov.";
    const std::string text = "Slovenský klient, Kavrin TAB a sedem LIVE komunitných serverov.";
    Bitmap drawn = makeCanvas(colorBg);
    drawText(&drawn.Target, text, 0, 0, 150, 30, Font::Body, colorText, fmtEllipsis);

    // The drawing must equal some shorter prefix of the text followed by the ellipsis that
    // DrawTextW uses (three periods), on one line.
    size_t matchedLength = 0;
    for (size_t n = wide.size() - 1; n > 0 && matchedLength == 0; --n) {
        std::wstring candidate = wide.substr(0, n) + L"...";
        Bitmap reference = makeCanvas(colorBg);
        SetBkMode(reference.Dc, TRANSPARENT);
        SetTextColor(reference.Dc, colorText);
        HGDIOBJ old = SelectObject(reference.Dc, hfontOf(fontOf(&reference.Target, Font::Body)));
        RECT box{0, 0, 150, 30};
        DrawTextW(reference.Dc, candidate.c_str(), -1, &box, fmtLeft | DT_NOPREFIX);
        SelectObject(reference.Dc, old);
        if (samePixels(drawn, reference, 30)) matchedLength = n;
        freeCanvas(reference);
    }
    EXPECT_GT(matchedLength, 10u);
    EXPECT_LT(matchedLength, wide.size());

    // Format 36 instead clips the full text at the rectangle's edge.
    Bitmap clipped = makeCanvas(colorBg);
    drawText(&clipped.Target, text, 0, 0, 150, 30, Font::Body, colorText, fmtLeft);
    EXPECT_FALSE(samePixels(drawn, clipped, 30));
    freeCanvas(clipped);
    freeCanvas(drawn);
}

// Outside text set apart inside ours (U+2068 … U+2069) is drawn a run at a time: DejaVu Sans,
// which Wine draws "Segoe UI" with here, has no glyph for the isolates and GDI would draw each
// as a box. A left-to-right line drawn so is pixel for pixel the line drawn whole without them,
// in every format the window uses (the ellipsis included), at 96 and 144 DPI.
TEST_F(DrawTest, setApartTextDrawsAsTheLineWithoutIsolates) {
    const std::string fsi = "\u2068", pdi = "\u2069";
    struct Case {
        std::string Text; // with "{" and "}" for the isolates
        int Right;
        Font Style;
        unsigned Format;
    } cases[] = {
        {"{de_dust2} · 12/32 hráčov · 9 ms", 279, Font::Small, fmtEllipsis},
        {"{de_dust2_with_a_long_name} · 12/32 hráčov · 9 ms", 150, Font::Small, fmtEllipsis},
        {"{WWWWWWWWWWWWWWWWWWWWWWWW} · 12/32 hráčov · 9 ms", 150, Font::Small, fmtEllipsis},
        {"Ďalšia mapa: {de_nuke} · Zostáva: {12:34}", 352, Font::Small, fmtEllipsis},
        {"NOVÁ VERZIA v{1.9.0}", 248, Font::Label, fmtCenterEllipsis},
        {"NOVÁ VERZIA v{1.9.0-a-very-long-pre-release-name}", 248, Font::Label, fmtCenterEllipsis},
        {"x{y}z", 120, Font::Body, fmtRight},
    };
    for (int dpi : {96, 144}) {
        for (const Case& c : cases) {
            std::string isolatedText, plain;
            for (char ch : c.Text) {
                isolatedText += ch == '{' ? fsi : ch == '}' ? pdi : std::string(1, ch);
                if (ch != '{' && ch != '}') plain += ch;
            }
            Bitmap apart = makeCanvas(colorCard, dpi);
            Bitmap whole = makeCanvas(colorCard, dpi);
            drawText(&apart.Target, isolatedText, 0, 0, c.Right, 30, c.Style, colorText, c.Format);
            drawText(&whole.Target, plain, 0, 0, c.Right, 30, c.Style, colorText, c.Format);
            EXPECT_TRUE(samePixels(apart, whole, canvasHeight)) << c.Text << " at " << dpi;
            freeCanvas(apart);
            freeCanvas(whole);
        }
    }
}

// A map in Hebrew letters moves nothing of ours: the line drawn with the map set apart is the
// map drawn alone and, right after it, the rest drawn alone. Drawn whole (not set apart), the
// bidirectional algorithm would take " · 12/32" into the map's right-to-left run.
TEST_F(DrawTest, aRightToLeftMapLeavesOurTextInPlace) {
    const std::string map = "\u05D0\u05D1\u05D2\u05D3_2"; // אבגד_2
    const std::string rest = " · 12/32 hráčov · 9 ms";
    Bitmap drawn = makeCanvas(colorCard);
    drawText(&drawn.Target, "\u2068" + map + "\u2069" + rest, 0, 0, canvasWidth, 30, Font::Small, colorText,
             fmtEllipsis);
    Bitmap apart = makeCanvas(colorCard);
    drawText(&apart.Target, map, 0, 0, canvasWidth, 30, Font::Small, colorText, fmtLeft);
    const std::optional<std::u16string> wideMap = utf16(map);
    HGDIOBJ old = SelectObject(apart.Dc, hfontOf(fontOf(&apart.Target, Font::Small)));
    SIZE size{};
    GetTextExtentPoint32W(apart.Dc, wideOrNull(wideMap), static_cast<int>(wideMap->size()), &size);
    SelectObject(apart.Dc, old);
    ASSERT_GT(size.cx, 20);
    drawText(&apart.Target, rest, size.cx, 0, canvasWidth, 30, Font::Small, colorText, fmtLeft);
    EXPECT_TRUE(samePixels(drawn, apart, canvasHeight));
    Bitmap whole = makeCanvas(colorCard);
    drawText(&whole.Target, map + rest, 0, 0, canvasWidth, 30, Font::Small, colorText, fmtEllipsis);
    EXPECT_FALSE(samePixels(whole, apart, canvasHeight)) << "guards the check: drawn whole, the numbers move";
    freeCanvas(drawn);
    freeCanvas(apart);
    freeCanvas(whole);
}

TEST_F(DrawTest, ampersandIsDrawnNotTakenAsAPrefix) {
    Bitmap withAmp = makeCanvas(colorBg);
    Bitmap doubled = makeCanvas(colorBg);
    drawText(&withAmp.Target, "de_&x", 0, 0, 200, 30, Font::Body, colorText, fmtLeft);
    drawText(&doubled.Target, "de_x", 0, 0, 200, 30, Font::Body, colorText, fmtLeft);
    int differing = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 200; ++x) differing += pixel(withAmp, x, y) != pixel(doubled, x, y);
    EXPECT_GT(differing, 20);
    freeCanvas(withAmp);
    freeCanvas(doubled);
}

// The tile draws the canvas's icon of its game.
TEST_F(DrawTest, gameIconPicksTheIconByGameAndSurvivesAMissingOne) {
    const std::pair<Game, Color> cases[] = {{gameCS16, colorRed}, {gameCS2, colorGreen}};
    for (auto [game, expected] : cases) {
        Bitmap c = makeCanvas(colorBg);
        freePaintKit(*c.Kit);
        c.Kit->TileIcons[0] = iconHandleOf(solidIcon(colorRed));
        c.Kit->TileIcons[1] = iconHandleOf(solidIcon(colorGreen));
        drawGameIcon(&c.Target, 10, 10, 56, 56, game, false, colorBlue);
        EXPECT_EQ(pixel(c, 33, 33), expected) << static_cast<int>(game);
        EXPECT_EQ(pixel(c, 15, 33), colorDiscRim) << "disc rim inset 5"; // left edge of the disc
        freeCanvas(c);
    }
    Bitmap c = makeCanvas(colorBg);
    for (IconHandle& icon : c.Kit->TileIcons) {
        freeIcon(icon);
        icon = nullptr;
    }
    drawGameIcon(&c.Target, 10, 10, 56, 56, gameCS2, true, colorOrange);
    EXPECT_EQ(pixel(c, 33, 33), colorDiscFill);
    EXPECT_EQ(pixel(c, 10, 33), colorOrange); // the tile keeps its accent border
    EXPECT_EQ(pixel(c, 13, 33), colorCardHi); // selected fill between border and disc
    freeCanvas(c);
}

TEST_F(DrawTest, crosshairLeavesItsCentreEmpty) {
    Bitmap c = makeCanvas(colorBg);
    crosshair(&c.Target, 58, 50);
    EXPECT_EQ(pixel(c, 58, 50), colorBg);
    EXPECT_EQ(pixel(c, 58, 50 - 25), colorOrange); // upper stroke, outside the ring
    EXPECT_EQ(pixel(c, 58 + 25, 50), colorOrange);
    EXPECT_EQ(pixel(c, 58 - 13, 50 - 13), colorBlue); // on the ring (radius ~19 at 45°)
    freeCanvas(c);
}

// --- at a higher DPI ---

// The bounding box of the pixels of one colour, and how many there are.
struct Ink {
    int Left = canvasWidth, Top = canvasHeight, Right = -1, Bottom = -1;
    int Count = 0;
};

Ink inkOf(const Bitmap& c, Color color) {
    Ink ink;
    for (int y = 0; y < canvasHeight; ++y) {
        for (int x = 0; x < canvasWidth; ++x) {
            if (pixel(c, x, y) != color) continue;
            ink.Left = std::min(ink.Left, x);
            ink.Right = std::max(ink.Right, x);
            ink.Top = std::min(ink.Top, y);
            ink.Bottom = std::max(ink.Bottom, y);
            ++ink.Count;
        }
    }
    return ink;
}

// Two fills that touch at 96 DPI cover exactly their scaled pixels: no gap, no overlap.
TEST_F(DrawTest, fillsCoverExactlyTheirScaledPixels) {
    for (int dpi : {120, 144, 168, 192}) {
        SCOPED_TRACE(dpi);
        Bitmap c = makeCanvas(colorBg, dpi);
        fillRect(&c.Target, 7, 3, 21, 9, colorRed);
        fillRect(&c.Target, 21, 3, 30, 9, colorGreen);
        const Rect red = scaledRect({7, 3, 21, 9}, dpi);
        const Rect green = scaledRect({21, 3, 30, 9}, dpi);
        Ink r = inkOf(c, colorRed), g = inkOf(c, colorGreen);
        EXPECT_EQ(r.Count, (red.Right - red.Left) * (red.Bottom - red.Top));
        EXPECT_EQ(g.Count, (green.Right - green.Left) * (green.Bottom - green.Top));
        EXPECT_EQ(r.Left, red.Left);
        EXPECT_EQ(r.Top, red.Top);
        EXPECT_EQ(r.Right + 1, g.Left); // touching
        EXPECT_EQ(g.Right + 1, green.Right);
        EXPECT_EQ(g.Bottom + 1, green.Bottom);
        freeCanvas(c);
    }
}

// A box's 1-pixel border scales to whole device pixels of the pure border colour, inside the
// box's scaled rectangle: 1 pixel at 120 DPI, 2 at 144 and 192.
TEST_F(DrawTest, borderStaysCrispAndInsideItsBox) {
    const std::pair<int, int> cases[] = {{96, 1}, {120, 1}, {144, 2}, {192, 2}};
    for (auto [dpi, width] : cases) {
        SCOPED_TRACE(dpi);
        Bitmap c = makeCanvas(colorBg, dpi);
        roundBox(&c.Target, 10, 10, 110, 50, 10, colorCard, colorBorder);
        const Rect box = scaledRect({10, 10, 110, 50}, dpi);
        const int midX = (box.Left + box.Right) / 2, midY = (box.Top + box.Bottom) / 2;
        for (int k = 0; k < width; ++k) {
            EXPECT_EQ(pixel(c, box.Left + k, midY), colorBorder) << "left " << k;
            EXPECT_EQ(pixel(c, box.Right - 1 - k, midY), colorBorder) << "right " << k;
            EXPECT_EQ(pixel(c, midX, box.Top + k), colorBorder) << "top " << k;
            EXPECT_EQ(pixel(c, midX, box.Bottom - 1 - k), colorBorder) << "bottom " << k;
        }
        EXPECT_EQ(pixel(c, box.Left + width, midY), colorCard);
        EXPECT_EQ(pixel(c, box.Right - 1 - width, midY), colorCard);
        EXPECT_EQ(pixel(c, midX, box.Top + width), colorCard);
        EXPECT_EQ(pixel(c, midX, box.Bottom - 1 - width), colorCard);
        EXPECT_EQ(pixel(c, box.Left - 1, midY), colorBg);
        EXPECT_EQ(pixel(c, box.Right, midY), colorBg);
        EXPECT_EQ(pixel(c, midX, box.Top - 1), colorBg);
        EXPECT_EQ(pixel(c, midX, box.Bottom), colorBg);
        freeCanvas(c);
    }
}

// Text drawn with the fonts made for 144 DPI stands 1.5 times as tall as at 96 DPI.
TEST_F(DrawTest, textIsDrawnAtTheScaledHeight) {
    auto inkHeight = [](int dpi) {
        Bitmap c = makeCanvas(colorBg, dpi);
        drawText(&c.Target, "HÁH", 0, 0, 200, 60, Font::Title, colorText, fmtLeft);
        Ink ink = inkOf(c, colorText);
        LOGFONTW font{};
        GetObjectW(hfontOf(fontOf(&c.Target, Font::Title)), sizeof font, &font);
        EXPECT_EQ(font.lfHeight, -scaled(30, dpi)) << dpi;
        EXPECT_EQ(font.lfWeight, 700);
        EXPECT_EQ(font.lfQuality, CLEARTYPE_QUALITY);
        EXPECT_STREQ(font.lfFaceName, L"Segoe UI");
        freeCanvas(c);
        return ink.Bottom - ink.Top + 1;
    };
    int at96 = inkHeight(96);
    int at144 = inkHeight(144);
    ASSERT_GT(at96, 15);
    EXPECT_NEAR(at144, at96 * 1.5, 2.0) << at96 << " px at 96 DPI";
}

} // namespace
