// The largest scale at which the window fits its work area.
#include "ui/view/fit.h"

#include <algorithm>

namespace {

bool fits(const FitInput& in, Scale s) {
    return scaled(clientArea.Right, s) + in.FrameWidth <= in.WorkWidth &&
           scaled(clientArea.Bottom, s) + in.FrameHeight <= in.WorkHeight;
}

} // namespace

Scale fitScale(const FitInput& in) {
    const Scale own = dpiScale(in.Dpi);
    if (fits(in, own)) {
        return own;
    }
    // The tallest client below the monitor's own that fits, by whole device pixels.
    int height = std::min(scaled(clientArea.Bottom, own) - 1, in.WorkHeight - in.FrameHeight);
    for (; height > smallestClientHeight; --height) {
        if (fits(in, Scale{height, clientArea.Bottom})) break;
    }
    return Scale{std::max(height, smallestClientHeight), clientArea.Bottom};
}

Rect placedInside(const Rect& window, const Rect& work) {
    const int width = window.Right - window.Left;
    const int height = window.Bottom - window.Top;
    const int left = std::max(work.Left, std::min(window.Left, work.Right - width));
    const int top = std::max(work.Top, std::min(window.Top, work.Bottom - height));
    return {left, top, left + width, top + height};
}
