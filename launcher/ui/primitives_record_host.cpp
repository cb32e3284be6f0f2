// Host twin of the base primitives: records each call (see primitives_record_host.h).
#include "ui/primitives_record_host.h"

#include <cstdint>

#include "ui/primitives.h"

std::vector<DrawCall>& drawLog() {
    static std::vector<DrawCall>& log = *new std::vector<DrawCall>;
    return log;
}

namespace {

DrawHook drawHook = nullptr;

void record(const DrawCall& call) {
    drawLog().push_back(call);
    if (drawHook != nullptr) {
        drawHook(call);
    }
}

} // namespace

void setDrawHook(DrawHook hook) {
    drawHook = hook;
}

FontHandle makeFont(int height, int weight) {
    // A distinct, recognisable token per font: height in the high bits, weight below.
    return reinterpret_cast<FontHandle>(static_cast<uintptr_t>(height) << 16 |
                                        static_cast<uintptr_t>(weight));
}

void deleteFont(FontHandle) {}

void fillRect(DcHandle, int left, int top, int right, int bottom, Color color) {
    DrawCall call{"fillRect", left, top, right, bottom};
    call.Fill = color;
    record(call);
}

void roundBox(DcHandle, int left, int top, int right, int bottom, int corner, Color fill,
              Color border) {
    DrawCall call{"roundBox", left, top, right, bottom, corner, fill, border};
    record(call);
}

void drawText(DcHandle, const std::string& text, int left, int top, int right, int bottom,
              FontHandle font, Color color, unsigned format) {
    DrawCall call{"drawText", left, top, right, bottom};
    call.Fill = color;
    call.Font = font;
    call.Format = format;
    call.Text = text;
    record(call);
}

void dot(DcHandle, int cx, int cy, Color color) {
    DrawCall call{"dot", cx, cy};
    call.Fill = color;
    record(call);
}

void crosshair(DcHandle, int cx, int cy) {
    record(DrawCall{"crosshair", cx, cy});
}

void iconDisc(DcHandle, int left, int top, int right, int bottom, IconHandle icon) {
    DrawCall call{"iconDisc", left, top, right, bottom};
    call.Icon = icon;
    record(call);
}
