// The push-button rule for the mouse: a press and a release on the same element act once; a
// second click on it within the double-click time and area does nothing. Pure steps.
#pragma once
#include <cstdint>

#include "ui/view/action.h"
#include "ui/view/layout.h"

// The system's double-click time and area (GetDoubleClickTime, SM_CXDOUBLECLK/SM_CYDOUBLECLK):
// the area is in device pixels, as the system measures it.
struct DoubleClickLimits {
    uint32_t TimeMS = 500;
    int Width = 4;
    int Height = 4;
};

// One press of the left button: where (in layout units for the hit test, in device pixels for
// the double-click area) and when. The time is the message's own (GetMessageTime), not the
// moment it is handled: a press that waited in the queue behind a slow action is still the
// second click of a double click. It wraps after 49.7 days, so only differences are compared.
struct Press {
    Point Layout;
    Point Device;
    uint32_t TimeMS = 0;
};

// The left button's press and the last click that acted.
struct ClickTracker {
    bool Pressed = false;
    bool Repeat = false;   // the press is the second click of a double click
    Action PressedOn;      // the element under the press
    Press At;
    bool HasLast = false;  // the last click that acted, for the double-click rule
    Action LastOn;
    Press Last;
};

// A press on target (what the hit test found at the press).
void pressOn(ClickTracker& tracker, const Action& target, const Press& press,
             const DoubleClickLimits& limits);
// The action the release completes: the pressed element when the release lands on it too and
// the press was no double click's second; ActionKind::None otherwise. Ends the press.
Action releaseOn(ClickTracker& tracker, const Action& target);
// The press is lost (capture taken away): its release does nothing.
void cancelPress(ClickTracker& tracker);
