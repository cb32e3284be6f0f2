// The window always fits its screen: the scale it is drawn at on a monitor, given the monitor's
// DPI, its work area and the window's frame at that DPI. Pure.
#pragma once
#include "scale.h"

struct FitInput {
    int Dpi = layoutDpi;   // the monitor's
    int WorkWidth = 0;     // the monitor's work area (rcWork), device pixels
    int WorkHeight = 0;
    int FrameWidth = 0;    // the window's caption and borders at Dpi, device pixels
    int FrameHeight = 0;
};

// The smallest client height the window is ever drawn at (half the layout's): below it the
// window is larger than its screen rather than unreadable.
inline constexpr int smallestClientHeight = 380;

// The monitor's own scale when the window, frame included, fits the work area at it; else the
// largest scale at which it does, the client keeping the layout's proportion (its height over
// the layout's 760, so that height fills the space exactly).
Scale fitScale(const FitInput& in);

// The window rectangle moved, not resized, so that it lies inside the work area; one larger than
// the work area keeps its top-left corner (and so its caption) inside it.
Rect placedInside(const Rect& window, const Rect& work);
