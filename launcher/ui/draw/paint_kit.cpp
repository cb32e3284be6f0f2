// The fonts and tile icons for one display scale: made when the window is created and again
// when its DPI changes, same face, weight and quality, at the heights scaled by the rule every
// other length follows.
#include "ui/draw/canvas.h"

#include "assets/icon_data.h"
#include "ui/draw/icons.h"
#include "ui/draw/primitives.h"
#include "ui/view/scale.h"

namespace {

// The image nearest to tileIconWanted(scale), made at its own size so that drawing it into the
// tile resamples it once (at 96 DPI the 64-pixel images).
IconHandle tileIcon(std::span<const uint8_t> data, Scale scale) {
    IcoChoice choice = chooseIcoImage(data, tileIconWanted(scale));
    return choice.OK ? makeIcon(data, choice, choice.Width) : nullptr;
}

} // namespace

PaintKit makePaintKit(Scale scale) {
    PaintKit kit;
    kit.Scale = scale;
    for (int i = 0; i < fontCount; ++i) {
        kit.Fonts[i] = makeFont(scaled(fontSpecs[i].Height, scale), fontSpecs[i].Weight);
    }
    kit.TileIcons[0] = tileIcon(cs16IconData, scale);
    kit.TileIcons[1] = tileIcon(cs2IconData, scale);
    return kit;
}

void freePaintKit(PaintKit& kit) {
    for (FontHandle& font : kit.Fonts) {
        if (font != nullptr) deleteFont(font);
        font = nullptr;
    }
    for (IconHandle& icon : kit.TileIcons) {
        if (icon != nullptr) freeIcon(icon);
        icon = nullptr;
    }
}
