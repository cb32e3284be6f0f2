// Drawing primitives. The base ones are platform twins (GDI in primitives_win.cpp, a recorder in
// primitives_record_host.cpp for host tests); button, drawGameIcon and gameCard are portable and
// built from them. Rectangles are left, top, right, bottom in client pixels (right/bottom
// exclusive); the *In / *At forms take a layout rectangle or point instead of four numbers.
#pragma once
#include <string>

#include "base/types.h"
#include "layout.h"
#include "theme.h"

// --- twins ---
FontHandle makeFont(int height, int weight);
void deleteFont(FontHandle font);
void fillRect(DcHandle dc, int left, int top, int right, int bottom, Color color);
void roundBox(DcHandle dc, int left, int top, int right, int bottom, int corner, Color fill,
              Color border);
void drawText(DcHandle dc, const std::string& text, int left, int top, int right, int bottom,
              FontHandle font, Color color, unsigned format);
void dot(DcHandle dc, int cx, int cy, Color color);
void crosshair(DcHandle dc, int cx, int cy);
// The near-white disc of a game tile, and the icon (if not null), inset by the layout's
// tileDiscInset and tileIconInset.
void iconDisc(DcHandle dc, int left, int top, int right, int bottom, IconHandle icon);

// --- portable ---
// The label is centred; a label that may not fit (outside data) passes fmtCenterEllipsis.
void button(DcHandle dc, int left, int top, int right, int bottom, const std::string& label,
            bool active, Color accent, unsigned format = fmtCenter);
void drawGameIcon(DcHandle dc, int left, int top, int right, int bottom, Game game, bool selected,
                  Color accent);
void gameCard(DcHandle dc, int left, int top, int right, int bottom, const std::string& title,
              const std::string& subtitle, Game game, bool selected, Color accent);

// --- the same, by a layout rectangle or point ---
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
                     Color accent, unsigned format = fmtCenter) {
    button(dc, r.Left, r.Top, r.Right, r.Bottom, label, active, accent, format);
}

inline void dotAt(DcHandle dc, const Point& p, Color color) {
    dot(dc, p.X, p.Y, color);
}
