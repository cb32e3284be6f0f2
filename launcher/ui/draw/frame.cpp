// The frame: the background, the elements and the focus mark.
#include "ui/draw/frame.h"

#include "ui/draw/primitives.h"

void drawFrame(DcHandle dc, const View& view, int width, int height) {
    const Elements list = elements(view);
    fillRect(dc, 0, 0, width, height, paletteOf(dc).Background);
    for (const Element& e : list) {
        if (e.Shown) drawElement(dc, e);
    }
    drawFocusMark(dc, view, list);
}

// Drawn last, over the target's own panel: the palette's focus colour (the text colour in the
// launcher's own, which stands out on every fill around a target in both games' themes).
void drawFocusMark(DcHandle dc, const View& view, const Elements& list) {
    if (!view.FocusCues) return;
    for (const Element& e : list) {
        if (!e.Focused) continue;
        const Rect r = focusRing(e.Area);
        ring(dc, r.Left, r.Top, r.Right, r.Bottom, focusRingCorner, focusRingWidth, paletteOf(dc).FocusRing);
    }
}
