// The window's fixed look: colours, each game's accent, the six fonts by role and the text
// formats.
#pragma once
#include <cstdint>

#include "base/types.h"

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

// Each game's accent: its selected card, its page's active buttons, its connect buttons.
constexpr Color gameAccent(Game game) {
    return game == gameCS2 ? colorOrange : colorBlue;
}

// The six fonts by what they are for. Heights and weights are fontSpecs'; the handles are made
// per scale and travel with the canvas (ui/draw/canvas.h).
enum class Font { Title, Heading, Body, BodyBold, Small, Label };
inline constexpr int fontCount = 6;

struct FontSpec {
    int Height; // layout pixels
    int Weight;
};

inline constexpr FontSpec fontSpecs[fontCount] = {
    {30, 700}, // Title
    {22, 600}, // Heading
    {14, 400}, // Body
    {14, 600}, // BodyBold
    {12, 400}, // Small
    {11, 700}, // Label
};
