// The GDI primitives under Wine: device-context hygiene, GDI object balance and pixels.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../support/gdi_count_win.h"
#include "ui/icons.h"
#include "ui/primitives.h"

namespace {

constexpr int canvasWidth = 400;
constexpr int canvasHeight = 120;

struct Canvas {
    HDC Dc = nullptr;
    HBITMAP Bitmap = nullptr;
    HGDIOBJ OldBitmap = nullptr;
    uint32_t* Pixels = nullptr;
};

Canvas makeCanvas(Color background) {
    Canvas c;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = canvasWidth;
    info.bmiHeader.biHeight = -canvasHeight; // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    c.Dc = CreateCompatibleDC(nullptr);
    c.Bitmap = CreateDIBSection(c.Dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    c.OldBitmap = SelectObject(c.Dc, c.Bitmap);
    c.Pixels = static_cast<uint32_t*>(bits);
    fillRect(c.Dc, 0, 0, canvasWidth, canvasHeight, background);
    GdiFlush();
    return c;
}

void freeCanvas(Canvas& c) {
    SelectObject(c.Dc, c.OldBitmap);
    DeleteObject(c.Bitmap);
    DeleteDC(c.Dc);
}

// DIB pixels are 0x00RRGGBB; GDI colours are 0x00BBGGRR.
Color pixel(const Canvas& c, int x, int y) {
    GdiFlush();
    uint32_t p = c.Pixels[y * canvasWidth + x];
    return rgb((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}


HICON solidIcon(Color color) {
    Canvas c = makeCanvas(color);
    SelectObject(c.Dc, c.OldBitmap);
    HBITMAP mask = CreateBitmap(canvasWidth, canvasHeight, 1, 1, nullptr);
    ICONINFO info{TRUE, 0, 0, mask, c.Bitmap};
    HICON icon = CreateIconIndirect(&info);
    DeleteObject(mask);
    DeleteObject(c.Bitmap);
    DeleteDC(c.Dc);
    return icon;
}

struct DrawTest : ::testing::Test {
    static void SetUpTestSuite() { createFonts(); }
};

TEST_F(DrawTest, gdiObjectCountIsObservable) {
    // Guards the balance test below: a count that never moves would prove nothing.
    long before = gdiObjects();
    HBRUSH brush = CreateSolidBrush(colorRed);
    EXPECT_EQ(gdiObjects(), before + 1);
    DeleteObject(brush);
    EXPECT_EQ(gdiObjects(), before);
}

TEST_F(DrawTest, everyPrimitiveRestoresTheContextAndFreesWhatItMade) {
    const std::pair<const char*, std::function<void(HDC)>> calls[] = {
        {"fillRect", [](HDC dc) { fillRect(dc, 1, 1, 50, 50, colorBlue); }},
        {"roundBox", [](HDC dc) { roundBox(dc, 1, 1, 90, 50, 12, colorCard, colorBorder); }},
        {"drawText", [](HDC dc) { drawText(dc, "Kavrin · Ďalšie", 1, 1, 200, 30, fontLabel, colorText, fmtLeft); }},
        {"dot", [](HDC dc) { dot(dc, 20, 20, colorGreen); }},
        {"crosshair", [](HDC dc) { crosshair(dc, 58, 50); }},
        {"button", [](HDC dc) { button(dc, 31, 10, 279, 53, "PREHĽAD", true, colorBlue); }},
        {"drawGameIcon", [](HDC dc) { drawGameIcon(dc, 10, 10, 56, 56, gameCS2, true, colorOrange); }},
        {"gameCard", [](HDC dc) { gameCard(dc, 31, 10, 279, 70, "Counter-Strike 1.6", "7 Kavrin serverov", gameCS16, false, colorBlue); }},
    };
    Canvas c = makeCanvas(colorBg);
    HGDIOBJ pen = GetCurrentObject(c.Dc, OBJ_PEN);
    HGDIOBJ brush = GetCurrentObject(c.Dc, OBJ_BRUSH);
    HGDIOBJ font = GetCurrentObject(c.Dc, OBJ_FONT);
    for (const auto& [name, call] : calls) {
        long before = gdiObjects();
        call(c.Dc);
        EXPECT_EQ(gdiObjects(), before) << name;
        EXPECT_EQ(GetCurrentObject(c.Dc, OBJ_PEN), pen) << name;
        EXPECT_EQ(GetCurrentObject(c.Dc, OBJ_BRUSH), brush) << name;
        EXPECT_EQ(GetCurrentObject(c.Dc, OBJ_FONT), font) << name;
    }
    freeCanvas(c);
}

TEST_F(DrawTest, dotHasNoOutline) {
    Canvas c = makeCanvas(colorBg);
    dot(c.Dc, 50, 50, colorRed);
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

TEST_F(DrawTest, drawTextLeavesTransparentModeAndItsColour) {
    Canvas c = makeCanvas(colorBg);
    SetBkMode(c.Dc, OPAQUE);
    SetTextColor(c.Dc, colorRed);
    drawText(c.Dc, "HRY", 0, 0, 100, 30, fontLabel, colorOrange, fmtLeft);
    EXPECT_EQ(GetBkMode(c.Dc), TRANSPARENT);
    EXPECT_EQ(GetTextColor(c.Dc), colorOrange);
    freeCanvas(c);
}

bool samePixels(const Canvas& a, const Canvas& b, int height) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < canvasWidth; ++x)
            if (pixel(a, x, y) != pixel(b, x, y)) return false;
    return true;
}

TEST_F(DrawTest, ellipsisFormatEndsALongTextInAnEllipsis) {
    const std::wstring wide = L"Slovenský klient, Kavrin TAB a sedem LIVE komunitných serverov.";
    const std::string text = "Slovenský klient, Kavrin TAB a sedem LIVE komunitných serverov.";
    Canvas drawn = makeCanvas(colorBg);
    drawText(drawn.Dc, text, 0, 0, 150, 30, fontBody, colorText, fmtEllipsis);

    // The drawing must equal some shorter prefix of the text followed by the ellipsis that
    // DrawTextW uses (three periods), on one line.
    size_t matchedLength = 0;
    for (size_t n = wide.size() - 1; n > 0 && matchedLength == 0; --n) {
        std::wstring candidate = wide.substr(0, n) + L"...";
        Canvas reference = makeCanvas(colorBg);
        SetBkMode(reference.Dc, TRANSPARENT);
        SetTextColor(reference.Dc, colorText);
        HGDIOBJ old = SelectObject(reference.Dc, static_cast<HFONT>(fontBody));
        RECT box{0, 0, 150, 30};
        DrawTextW(reference.Dc, candidate.c_str(), -1, &box, fmtLeft | DT_NOPREFIX);
        SelectObject(reference.Dc, old);
        if (samePixels(drawn, reference, 30)) matchedLength = n;
        freeCanvas(reference);
    }
    EXPECT_GT(matchedLength, 10u);
    EXPECT_LT(matchedLength, wide.size());

    // Format 36 instead clips the full text at the rectangle's edge.
    Canvas clipped = makeCanvas(colorBg);
    drawText(clipped.Dc, text, 0, 0, 150, 30, fontBody, colorText, fmtLeft);
    EXPECT_FALSE(samePixels(drawn, clipped, 30));
    freeCanvas(clipped);
    freeCanvas(drawn);
}

TEST_F(DrawTest, ampersandIsDrawnNotTakenAsAPrefix) {
    Canvas withAmp = makeCanvas(colorBg);
    Canvas doubled = makeCanvas(colorBg);
    drawText(withAmp.Dc, "de_&x", 0, 0, 200, 30, fontBody, colorText, fmtLeft);
    drawText(doubled.Dc, "de_x", 0, 0, 200, 30, fontBody, colorText, fmtLeft);
    int differing = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 200; ++x) differing += pixel(withAmp, x, y) != pixel(doubled, x, y);
    EXPECT_GT(differing, 20);
    freeCanvas(withAmp);
    freeCanvas(doubled);
}

TEST_F(DrawTest, gameIconPicksTheIconByGameAndSurvivesAMissingOne) {
    IconHandle savedCS16 = iconCS16, savedCS2 = iconCS2;
    iconCS16 = solidIcon(colorRed);
    iconCS2 = solidIcon(colorGreen);
    const std::pair<Game, Color> cases[] = {{gameCS16, colorRed}, {gameCS2, colorGreen}};
    for (auto [game, expected] : cases) {
        Canvas c = makeCanvas(colorBg);
        drawGameIcon(c.Dc, 10, 10, 56, 56, game, false, colorBlue);
        EXPECT_EQ(pixel(c, 33, 33), expected) << static_cast<int>(game);
        EXPECT_EQ(pixel(c, 15, 33), colorDiscRim) << "disc rim inset 5"; // left edge of the disc
        freeCanvas(c);
    }
    DestroyIcon(static_cast<HICON>(iconCS16));
    DestroyIcon(static_cast<HICON>(iconCS2));
    iconCS16 = nullptr;
    iconCS2 = nullptr;
    Canvas c = makeCanvas(colorBg);
    drawGameIcon(c.Dc, 10, 10, 56, 56, gameCS2, true, colorOrange);
    EXPECT_EQ(pixel(c, 33, 33), colorDiscFill);
    EXPECT_EQ(pixel(c, 10, 33), colorOrange); // the tile keeps its accent border
    EXPECT_EQ(pixel(c, 13, 33), colorCardHi); // selected fill between border and disc
    freeCanvas(c);
    iconCS16 = savedCS16;
    iconCS2 = savedCS2;
}

TEST_F(DrawTest, crosshairLeavesItsCentreEmpty) {
    Canvas c = makeCanvas(colorBg);
    crosshair(c.Dc, 58, 50);
    EXPECT_EQ(pixel(c, 58, 50), colorBg);
    EXPECT_EQ(pixel(c, 58, 50 - 25), colorOrange); // upper stroke, outside the ring
    EXPECT_EQ(pixel(c, 58 + 25, 50), colorOrange);
    EXPECT_EQ(pixel(c, 58 - 13, 50 - 13), colorBlue); // on the ring (radius ~19 at 45°)
    freeCanvas(c);
}

} // namespace
