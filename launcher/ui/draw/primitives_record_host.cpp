// Host twin of the device primitives: records each call (see primitives_record_host.h).
#include "ui/draw/primitives_record_host.h"

#include <cstdint>

#include "ui/draw/primitives.h"

std::vector<DrawCall>& drawLog() {
    static std::vector<DrawCall>& log = *new std::vector<DrawCall>;
    return log;
}

namespace {

void record(const DrawCall& call) {
    drawLog().push_back(call);
}

DrawCall callOf(const char* op, const Rect& r) {
    DrawCall call{op, r.Left, r.Top, r.Right, r.Bottom};
    return call;
}

} // namespace

FontHandle makeFont(int height, int weight) {
    // A distinct, recognisable token per font: height in the high bits, weight below.
    return reinterpret_cast<FontHandle>(static_cast<uintptr_t>(height) << 16 |
                                        static_cast<uintptr_t>(weight));
}

void deleteFont(FontHandle) {}

void deviceFill(DcHandle, const Rect& r, Color color) {
    DrawCall call = callOf("fillRect", r);
    call.Fill = color;
    record(call);
}

void deviceRoundBox(DcHandle, const Rect& r, int corner, int pen, Color fill, Color border) {
    DrawCall call = callOf("roundBox", r);
    call.Corner = corner;
    call.Fill = fill;
    call.Border = border;
    call.Pen = pen;
    record(call);
}

void deviceText(DcHandle, const std::string& text, const Rect& r, FontHandle font, Color color,
                unsigned format) {
    DrawCall call = callOf("drawText", r);
    call.Fill = color;
    call.Font = font;
    call.Format = format;
    call.Text = text;
    record(call);
}

void deviceDot(DcHandle, const Rect& ellipse, Color color) {
    DrawCall call = callOf("dot", ellipse);
    call.Fill = color;
    record(call);
}

void deviceCrosshair(DcHandle, const CrosshairShape& shape) {
    DrawCall call = callOf("crosshair", shape.Ring);
    call.Pen = shape.Pen;
    call.Fill = shape.StrokeColor;
    call.Border = shape.RingColor;
    record(call);
}

void deviceIconDisc(DcHandle, const DiscShape& shape, IconHandle icon) {
    DrawCall call = callOf("iconDisc", shape.Tile);
    call.Icon = icon;
    call.Pen = shape.Pen;
    call.Fill = shape.Fill;
    call.Border = shape.Rim;
    record(call);
}

void deviceRing(DcHandle, const Rect& r, int corner, int pen, Color color) {
    DrawCall call = callOf("ring", r);
    call.Corner = corner;
    call.Border = color;
    call.Pen = pen;
    record(call);
}
