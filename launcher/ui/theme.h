// The window's fixed look: colours, fonts and the four text formats.
#pragma once
#include <cstdint>

#include "base/types.h"
#include "canvas.h" // the drawing target, for every file that draws with this look

// GDI colour value: red in the low byte, then green, then blue.
using Color = uint32_t;

constexpr Color rgb(int r, int g, int b) {
    return static_cast<Color>(r) | (static_cast<Color>(g) << 8) | (static_cast<Color>(b) << 16);
}

inline constexpr Color colorBg = rgb(7, 15, 28);
inline constexpr Color colorHeader = rgb(9, 20, 35);
inline constexpr Color colorPanel = rgb(13, 27, 45);
inline constexpr Color colorCard = rgb(17, 36, 58);
inline constexpr Color colorCardHi = rgb(19, 43, 68);
inline constexpr Color colorBorder = rgb(35, 61, 83);
inline constexpr Color colorText = rgb(245, 248, 252);
inline constexpr Color colorMuted = rgb(154, 174, 194);
inline constexpr Color colorBlue = rgb(35, 147, 214);
inline constexpr Color colorOrange = rgb(244, 126, 32);
inline constexpr Color colorGreen = rgb(68, 201, 132);
inline constexpr Color colorRed = rgb(231, 88, 88);
inline constexpr Color colorBlueDark = rgb(27, 112, 166);

// Game icon tile disc.
inline constexpr Color colorDiscFill = rgb(250, 252, 255);
inline constexpr Color colorDiscRim = rgb(207, 221, 232);

// DrawTextW formats; drawText adds DT_NOPREFIX so an "&" in a server's map is drawn as is.
inline constexpr unsigned fmtLeft = 36;       // DT_LEFT | DT_VCENTER | DT_SINGLELINE
inline constexpr unsigned fmtCenter = 37;     // DT_CENTER | DT_VCENTER | DT_SINGLELINE
inline constexpr unsigned fmtRight = 38;      // DT_RIGHT | DT_VCENTER | DT_SINGLELINE
inline constexpr unsigned fmtEllipsis = 32804; // fmtLeft | DT_END_ELLIPSIS
inline constexpr unsigned fmtCenterEllipsis = 32805; // fmtCenter | DT_END_ELLIPSIS

// Created by createFonts on WM_CREATE, again when the window's DPI changes; 0 until then or
// when creation failed. Heights are layout pixels, scaled to the DPI the fonts are made for.
extern FontHandle fontTitle;
extern FontHandle fontHeading;
extern FontHandle fontBody;
extern FontHandle fontBodyBold;
extern FontHandle fontSmall;
extern FontHandle fontLabel;

void createFonts(int dpi = 96);
void cleanupFonts();
