// Mouse messages as presses.
#include "ui/input/pointer_win.h"

#include "ui/view/scale.h"

namespace {

Point devicePoint(LPARAM lParam) {
    return {static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))};
}

} // namespace

Press pressOfMessage(LPARAM lParam, Scale scale) {
    const Point device = devicePoint(lParam);
    return {toLayoutPoint(device.X, device.Y, scale), device,
            static_cast<uint32_t>(GetMessageTime())};
}

Point layoutPointOfMessage(LPARAM lParam, Scale scale) {
    const Point device = devicePoint(lParam);
    return toLayoutPoint(device.X, device.Y, scale);
}

DoubleClickLimits systemDoubleClickLimits() {
    return {static_cast<uint32_t>(GetDoubleClickTime()), GetSystemMetrics(SM_CXDOUBLECLK),
            GetSystemMetrics(SM_CYDOUBLECLK)};
}
