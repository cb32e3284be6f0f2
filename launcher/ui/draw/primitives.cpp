// The portable primitives: each maps its layout shape to device pixels with the one rounding
// rule of scale.h and hands it to its device twin; the composites are built from them, so
// their rules are tested on the host.
#include "ui/draw/primitives.h"

#include "ui/view/scale.h"

namespace {

Rect inset(const Rect& r, int by) {
    return {r.Left + by, r.Top + by, r.Right - by, r.Bottom - by};
}

// Layout lengths of the shapes drawn here.
constexpr int borderWidth = 1;
constexpr int dotRadius = 5;
constexpr int logoPen = 2;
constexpr int logoRingRadius = 19;
constexpr int logoStrokeInner = 10; // the gap around the centre
constexpr int logoStrokeOuter = 28;

} // namespace

void fillRect(DcHandle dc, int left, int top, int right, int bottom, Color color) {
    deviceFill(dc, scaledRect({left, top, right, bottom}, canvasDpi(dc)), color);
}

void roundBox(DcHandle dc, int left, int top, int right, int bottom, int corner, Color fill,
              Color border) {
    int dpi = canvasDpi(dc);
    deviceRoundBox(dc, scaledRect({left, top, right, bottom}, dpi), scaled(corner, dpi),
                   penWidth(borderWidth, dpi), fill, border);
}

void drawText(DcHandle dc, const std::string& text, int left, int top, int right, int bottom,
              Font font, Color color, unsigned format) {
    deviceText(dc, text, scaledRect({left, top, right, bottom}, canvasDpi(dc)), fontOf(dc, font),
               color, format);
}

void dot(DcHandle dc, int cx, int cy, Color color) {
    Rect box{cx - dotRadius, cy - dotRadius, cx + dotRadius, cy + dotRadius};
    deviceDot(dc, scaledRect(box, canvasDpi(dc)), color);
}

void crosshair(DcHandle dc, int cx, int cy) {
    int dpi = canvasDpi(dc);
    auto at = [dpi](int x, int y) { return scaledPoint({x, y}, dpi); };
    const int r = logoRingRadius, in = logoStrokeInner, out = logoStrokeOuter;
    CrosshairShape shape{scaledRect({cx - r, cy - r, cx + r, cy + r}, dpi),
                         {{at(cx, cy - out), at(cx, cy - in)},
                          {at(cx, cy + in), at(cx, cy + out)},
                          {at(cx - out, cy), at(cx - in, cy)},
                          {at(cx + in, cy), at(cx + out, cy)}},
                         penWidth(logoPen, dpi)};
    deviceCrosshair(dc, shape);
}

void iconDisc(DcHandle dc, int left, int top, int right, int bottom, IconHandle icon) {
    int dpi = canvasDpi(dc);
    const Rect tile{left, top, right, bottom};
    DiscShape shape{scaledRect(tile, dpi), scaledRect(inset(tile, tileDiscInset), dpi),
                    scaledRect(inset(tile, tileIconInset), dpi), penWidth(borderWidth, dpi)};
    deviceIconDisc(dc, shape, icon);
}

void ring(DcHandle dc, int left, int top, int right, int bottom, int corner, int width, Color color) {
    int dpi = canvasDpi(dc);
    deviceRing(dc, scaledRect({left, top, right, bottom}, dpi), scaled(corner, dpi), penWidth(width, dpi), color);
}

void button(DcHandle dc, int left, int top, int right, int bottom, const std::string& label,
            bool active, Color accent, unsigned format) {
    Color fill = active ? accent : colorCard;
    Color border = active ? accent : colorBorder;
    roundBox(dc, left, top, right, bottom, buttonCorner, fill, border);
    drawText(dc, label, left, top, right, bottom, Font::Label, colorText, format);
}

void drawGameIcon(DcHandle dc, int left, int top, int right, int bottom, Game game, bool selected,
                  Color accent) {
    roundBox(dc, left, top, right, bottom, iconTileCorner, selected ? colorCardHi : colorHeader,
             accent);
    iconDisc(dc, left, top, right, bottom, tileIconOf(dc, game));
}

void gameCard(DcHandle dc, int left, int top, int right, int bottom, const std::string& title,
              const std::string& subtitle, Game game, bool selected, Color accent) {
    const Rect card{left, top, right, bottom};
    roundBoxIn(dc, card, gameCardCorner, selected ? colorCardHi : colorCard,
               selected ? accent : colorBorder);
    const Rect tile = gameCardTile(card);
    drawGameIcon(dc, tile.Left, tile.Top, tile.Right, tile.Bottom, game, selected, accent);
    textIn(dc, title, gameCardTitle(card), Font::BodyBold, colorText, fmtLeft);
    textIn(dc, subtitle, gameCardSubtitle(card), Font::Small, colorMuted, fmtEllipsis);
}
