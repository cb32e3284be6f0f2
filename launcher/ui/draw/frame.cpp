// The frame: the background, the elements and the focus mark.
#include "ui/draw/frame.h"

#include "ui/draw/primitives.h"

void drawFrame(DcHandle dc, const Elements& list, bool focusCues, int width, int height) {
    fillRect(dc, 0, 0, width, height, paletteOf(dc).Background);
    for (const Element& e : list) {
        if (e.Shown) drawElement(dc, e);
    }
    if (focusCues) drawFocusMark(dc, list);
}

// Drawn last, over the target's own panel: the palette's focus colour (the text colour in the
// launcher's own, which stands out on every fill around a target in both games' themes).
void drawFocusMark(DcHandle dc, const Elements& list) {
    for (const Element& e : list) {
        if (!e.Focused) continue;
        const Rect r = focusRing(e.Area);
        ring(dc, r.Left, r.Top, r.Right, r.Bottom, focusRingCorner, focusRingWidth, paletteOf(dc).FocusRing);
    }
}
