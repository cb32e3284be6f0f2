// Drawing primitives. Frame and pages call the portable ones below in layout units (96-DPI
// pixels, layout.h); each maps its shape to the canvas's device pixels (scale.h) and hands it to
// a device twin (GDI in primitives_win.cpp; the host build's twin, primitives_record_host.cpp,
// records each call). Rectangles are left, top, right, bottom (right/bottom exclusive); the *In / *At forms
// take a layout rectangle or point instead of four numbers.
#pragma once
#include <string>

#include "base/types.h"
#include "ui/draw/canvas.h"
#include "ui/draw/theme.h"
#include "ui/view/layout.h"

// --- device twins: shapes already in device pixels ---
struct Stroke {
    Point From;
    Point To;
};

// The header logo: a ring and four strokes, each drawn with a pen of Pen pixels.
struct CrosshairShape {
    Rect Ring;
    Stroke Strokes[4];
    int Pen = 2;
    Color RingColor = 0;
    Color StrokeColor = 0;
};

// A game icon tile's disc and the icon inside it; Tile is the tile they are inset in.
struct DiscShape {
    Rect Tile;
    Rect Disc;
    Rect Icon;
    int Pen = 1;
    Color Fill = 0;
    Color Rim = 0;
};

FontHandle makeFont(int height, int weight);
void deleteFont(FontHandle font);
void deviceFill(DcHandle dc, const Rect& r, Color color);
void deviceRoundBox(DcHandle dc, const Rect& r, int corner, int pen, Color fill, Color border);
void deviceText(DcHandle dc, const std::string& text, const Rect& r, FontHandle font, Color color,
                unsigned format);
void deviceDot(DcHandle dc, const Rect& ellipse, Color color);
void deviceCrosshair(DcHandle dc, const CrosshairShape& shape);
void deviceIconDisc(DcHandle dc, const DiscShape& shape, IconHandle icon);
void deviceRing(DcHandle dc, const Rect& r, int corner, int pen, Color color);

// --- portable, in layout units ---
void fillRect(DcHandle dc, int left, int top, int right, int bottom, Color color);
// A rounded rectangle with a 1-pixel (scaled) border.
void roundBox(DcHandle dc, int left, int top, int right, int bottom, int corner, Color fill,
              Color border);
// The font is the canvas's font of that role.
void drawText(DcHandle dc, const std::string& text, int left, int top, int right, int bottom,
              Font font, Color color, unsigned format);
// A filled status dot of 10 pixels, centred on cx, cy, without outline.
void dot(DcHandle dc, int cx, int cy, Color color);
// The header's logo in the palette's logo colours.
void crosshair(DcHandle dc, int cx, int cy);
// The disc of a game tile (near-white in the launcher's own palette), and the icon (if not
// null), inset by the layout's tileDiscInset and tileIconInset.
void iconDisc(DcHandle dc, int left, int top, int right, int bottom, IconHandle icon);
// A rounded outline WIDTH (scaled) wide inside the rectangle, nothing filled: the focus mark.
void ring(DcHandle dc, int left, int top, int right, int bottom, int corner, int width, Color color);
// The label is centred; a label that may not fit (outside data) passes fmtCenterEllipsis.
void button(DcHandle dc, int left, int top, int right, int bottom, const std::string& label,
            const ButtonLook& look, unsigned format = fmtCenter);
// A game's icon tile in the palette's tile colours with an accent border: the canvas's tile
// icon of the game in its disc.
void drawGameIcon(DcHandle dc, int left, int top, int right, int bottom, Game game, bool selected,
                  Color accent);

// --- the same, by a layout rectangle or point ---
inline void fillRectIn(DcHandle dc, const Rect& r, Color color) {
    fillRect(dc, r.Left, r.Top, r.Right, r.Bottom, color);
}

inline void roundBoxIn(DcHandle dc, const Rect& r, int corner, Color fill, Color border) {
    roundBox(dc, r.Left, r.Top, r.Right, r.Bottom, corner, fill, border);
}

inline void textIn(DcHandle dc, const std::string& text, const Rect& r, Font font,
                   Color color, unsigned format) {
    drawText(dc, text, r.Left, r.Top, r.Right, r.Bottom, font, color, format);
}

inline void buttonIn(DcHandle dc, const Rect& r, const std::string& label, const ButtonLook& look,
                     unsigned format = fmtCenter) {
    button(dc, r.Left, r.Top, r.Right, r.Bottom, label, look, format);
}

inline void dotAt(DcHandle dc, const Point& p, Color color) {
    dot(dc, p.X, p.Y, color);
}
