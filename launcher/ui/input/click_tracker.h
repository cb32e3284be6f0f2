// The push-button rule for the mouse: a press and a release on the same element act once; a
// second click on it within the double-click time and area does nothing. Pure steps.
#pragma once
#include <cstdint>

#include "ui/view/action.h"

// The system's double-click time and area (GetDoubleClickTime, SM_CXDOUBLECLK/SM_CYDOUBLECLK).
struct DoubleClickLimits {
    int64_t TimeMS = 500;
    int Width = 4;
    int Height = 4;
};

// The left button's press and the last click that acted.
struct ClickTracker {
    bool Pressed = false;
    bool Repeat = false;   // the press is the second click of a double click
    Action PressedOn;      // the element under the press
    int64_t PressMS = 0;
    int PressX = 0;
    int PressY = 0;
    bool HasLast = false;  // the last click that acted, for the double-click rule
    Action LastOn;
    int64_t LastMS = 0;
    int LastX = 0;
    int LastY = 0;
};

// A press on target (what the hit test found at the point).
void pressOn(ClickTracker& tracker, const Action& target, int x, int y, int64_t timeMS,
             const DoubleClickLimits& limits);
// The action the release completes: the pressed element when the release lands on it too and
// the press was no double click's second; ActionKind::None otherwise. Ends the press.
Action releaseOn(ClickTracker& tracker, const Action& target);
// The press is lost (capture taken away): its release does nothing.
void cancelPress(ClickTracker& tracker);
