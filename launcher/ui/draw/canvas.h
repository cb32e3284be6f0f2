// The drawing target: a device context and the kit made for its scale (fonts and the game
// tiles' icons). Every drawing function takes one; drawing reads nothing else.
#pragma once
#include "base/types.h"
#include "ui/draw/theme.h"

// The fonts and tile icons made for one DPI (makePaintKit); they live until freePaintKit.
struct PaintKit {
    int Dpi = 96;
    FontHandle Fonts[fontCount] = {};
    IconHandle TileIcons[2] = {}; // by Game: Counter-Strike 1.6, Counter-Strike 2
};

struct Canvas {
    DeviceContext Dc = nullptr; // null: the host recorder
    const PaintKit* Kit = nullptr;
};

using DcHandle = const Canvas*;

// The canvas's DPI; 96 without a kit.
inline int canvasDpi(DcHandle dc) {
    return dc != nullptr && dc->Kit != nullptr ? dc->Kit->Dpi : 96;
}

inline FontHandle fontOf(DcHandle dc, Font font) {
    return dc != nullptr && dc->Kit != nullptr ? dc->Kit->Fonts[static_cast<int>(font)] : nullptr;
}

inline IconHandle tileIconOf(DcHandle dc, Game game) {
    return dc != nullptr && dc->Kit != nullptr ? dc->Kit->TileIcons[static_cast<int>(game)] : nullptr;
}

// Makes the six fonts and the two tile icons for dpi; frees what a kit holds (and empties it).
PaintKit makePaintKit(int dpi);
void freePaintKit(PaintKit& kit);
