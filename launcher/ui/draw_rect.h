// The primitives taking a layout rectangle, so callers pass one name instead of four numbers.
#pragma once
#include <string>

#include "draw.h"
#include "layout.h"

inline void fillRectIn(DcHandle dc, const Rect& r, Color color) {
    fillRect(dc, r.Left, r.Top, r.Right, r.Bottom, color);
}

inline void roundBoxIn(DcHandle dc, const Rect& r, int corner, Color fill, Color border) {
    roundBox(dc, r.Left, r.Top, r.Right, r.Bottom, corner, fill, border);
}

inline void textIn(DcHandle dc, const std::string& text, const Rect& r, FontHandle font,
                   Color color, unsigned format) {
    drawText(dc, text, r.Left, r.Top, r.Right, r.Bottom, font, color, format);
}

inline void buttonIn(DcHandle dc, const Rect& r, const std::string& label, bool active,
                     Color accent) {
    button(dc, r.Left, r.Top, r.Right, r.Bottom, label, active, accent);
}

inline void dotAt(DcHandle dc, const Point& p, Color color) {
    dot(dc, p.X, p.Y, color);
}
