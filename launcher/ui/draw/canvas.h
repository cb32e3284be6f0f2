// The drawing target: a device context and the kit made for its scale (fonts and the game
// tiles' icons). Every drawing function takes one; drawing reads nothing else.
#pragma once
#include "base/types.h"
#include "ui/draw/palette.h"
#include "ui/draw/theme.h"
#include "ui/view/scale.h"

// The fonts and tile icons made for one scale (makePaintKit; they live until freePaintKit), and
// the colours the window is drawn in now.
struct PaintKit {
    ::Scale Scale; // qualified: the field shares the type's name
    FontHandle Fonts[fontCount] = {};
    IconHandle TileIcons[2] = {}; // by Game: Counter-Strike 1.6, Counter-Strike 2
    Palette Colors = ownPalette();
};

struct Canvas {
    DeviceContext Dc = nullptr; // null: the host recorder
    const PaintKit* Kit = nullptr;
};

using DcHandle = const Canvas*;

// The canvas's scale; 96 DPI without a kit.
inline Scale canvasScale(DcHandle dc) {
    return dc != nullptr && dc->Kit != nullptr ? dc->Kit->Scale : Scale{};
}

// The canvas's palette; the launcher's own without a kit.
inline const Palette& paletteOf(DcHandle dc) {
    return dc != nullptr && dc->Kit != nullptr ? dc->Kit->Colors : ownPalette();
}

inline FontHandle fontOf(DcHandle dc, Font font) {
    return dc != nullptr && dc->Kit != nullptr ? dc->Kit->Fonts[static_cast<int>(font)] : nullptr;
}

inline IconHandle tileIconOf(DcHandle dc, Game game) {
    return dc != nullptr && dc->Kit != nullptr ? dc->Kit->TileIcons[static_cast<int>(game)] : nullptr;
}

// Makes the six fonts and the two tile icons for a scale, in the launcher's own palette; frees
// what a kit holds (and empties it).
PaintKit makePaintKit(Scale scale);
inline PaintKit makePaintKit(int dpi) {
    return makePaintKit(dpiScale(dpi));
}
void freePaintKit(PaintKit& kit);
