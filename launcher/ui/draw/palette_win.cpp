// The system's colours, read when the window is made and again when they change.
#include "base/win.h"

#include "ui/draw/palette.h"

namespace {

Color sysColor(int index) {
    return static_cast<Color>(GetSysColor(index)); // a COLORREF: red in the low byte, as Color
}

} // namespace

Palette currentPalette() {
    const SystemColors system{sysColor(COLOR_WINDOW),    sysColor(COLOR_WINDOWTEXT), sysColor(COLOR_BTNFACE),
                              sysColor(COLOR_BTNTEXT),   sysColor(COLOR_HIGHLIGHT),  sysColor(COLOR_HIGHLIGHTTEXT),
                              sysColor(COLOR_HOTLIGHT),  sysColor(COLOR_GRAYTEXT)};
    return paletteFor(highContrastOn(), system);
}
