// The portable primitives: each maps its layout shape to device pixels with the one rounding
// rule of scale.h and hands it to its device twin; the composites are built from them, so
// their shapes are decided once, whatever the device draws them.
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
    deviceFill(dc, scaledRect({left, top, right, bottom}, canvasScale(dc)), color);
}

void roundBox(DcHandle dc, int left, int top, int right, int bottom, int corner, Color fill,
              Color border) {
    const Scale scale = canvasScale(dc);
    deviceRoundBox(dc, scaledRect({left, top, right, bottom}, scale), scaled(corner, scale),
                   penWidth(borderWidth, scale), fill, border);
}

void drawText(DcHandle dc, const std::string& text, int left, int top, int right, int bottom,
              Font font, Color color, unsigned format) {
    deviceText(dc, text, scaledRect({left, top, right, bottom}, canvasScale(dc)), fontOf(dc, font),
               color, format);
}

void dot(DcHandle dc, int cx, int cy, Color color) {
    Rect box{cx - dotRadius, cy - dotRadius, cx + dotRadius, cy + dotRadius};
    deviceDot(dc, scaledRect(box, canvasScale(dc)), color);
}

void crosshair(DcHandle dc, int cx, int cy) {
    const Scale scale = canvasScale(dc);
    auto at = [scale](int x, int y) { return scaledPoint({x, y}, scale); };
    const int r = logoRingRadius, in = logoStrokeInner, out = logoStrokeOuter;
    const Palette& colors = paletteOf(dc);
    CrosshairShape shape{scaledRect({cx - r, cy - r, cx + r, cy + r}, scale),
                         {{at(cx, cy - out), at(cx, cy - in)},
                          {at(cx, cy + in), at(cx, cy + out)},
                          {at(cx - out, cy), at(cx - in, cy)},
                          {at(cx + in, cy), at(cx + out, cy)}},
                         penWidth(logoPen, scale),
                         colors.LogoRing,
                         colors.LogoStrokes};
    deviceCrosshair(dc, shape);
}

void iconDisc(DcHandle dc, int left, int top, int right, int bottom, IconHandle icon) {
    const Scale scale = canvasScale(dc);
    const Rect tile{left, top, right, bottom};
    const Palette& colors = paletteOf(dc);
    DiscShape shape{scaledRect(tile, scale),       scaledRect(inset(tile, tileDiscInset), scale),
                    scaledRect(inset(tile, tileIconInset), scale), penWidth(borderWidth, scale),
                    colors.DiscFill,               colors.DiscRim};
    deviceIconDisc(dc, shape, icon);
}

void ring(DcHandle dc, int left, int top, int right, int bottom, int corner, int width, Color color) {
    const Scale scale = canvasScale(dc);
    deviceRing(dc, scaledRect({left, top, right, bottom}, scale), scaled(corner, scale), penWidth(width, scale), color);
}

void button(DcHandle dc, int left, int top, int right, int bottom, const std::string& label,
            const ButtonLook& look, unsigned format) {
    roundBox(dc, left, top, right, bottom, buttonCorner, look.Fill, look.Border);
    drawText(dc, label, left, top, right, bottom, Font::Label, look.Text, format);
}

void drawGameIcon(DcHandle dc, int left, int top, int right, int bottom, Game game, bool selected,
                  Color accent) {
    const Palette& colors = paletteOf(dc);
    roundBox(dc, left, top, right, bottom, iconTileCorner, selected ? colors.TileSelected : colors.Tile, accent);
    iconDisc(dc, left, top, right, bottom, tileIconOf(dc, game));
}
