// Click handling: a press and a release on the same element of the view act once, as a push
// button does; a second click on it within the double-click time and area does nothing.
#pragma once
#include <cstdint>

#include "base/types.h"
#include "click_table.h"

// The system's double-click time and area (GetDoubleClickTime, SM_CXDOUBLECLK/SM_CYDOUBLECLK).
struct DoubleClickLimits {
    int64_t TimeMS = 500;
    int Width = 4;
    int Height = 4;
};

// The left button's press and the last click that acted. UI thread only.
struct ClickTracker {
    bool Pressed = false;
    bool Repeat = false;     // the press is the second click of a double click
    ClickAction PressedOn;   // the element under the press
    int64_t PressMS = 0;
    int PressX = 0;
    int PressY = 0;
    bool HasLast = false;    // the last click that acted, for the double-click rule
    ClickAction LastOn;
    int64_t LastMS = 0;
    int LastX = 0;
    int LastY = 0;
};

// Pure steps of the tracker: target is what the view's hit test found at the point.
void pressOn(ClickTracker& tracker, const ClickAction& target, int x, int y, int64_t timeMS,
             const DoubleClickLimits& limits);
// The action the release completes: the pressed element when the release lands on it too and
// the press was no double click's second; ClickKind::None otherwise. Ends the press.
ClickAction releaseOn(ClickTracker& tracker, const ClickAction& target);
// The press is lost (capture taken away): its release does nothing.
void cancelPress(ClickTracker& tracker);

// The window's own tracker, hit-testing the current view (WM_LBUTTONDOWN / WM_LBUTTONUP).
void handlePress(int x, int y, int64_t timeMS, const DoubleClickLimits& limits);
ClickAction completeClick(int x, int y);
void cancelClick();
// A release at (x, y): completeClick, then its action.
void handleClick(int x, int y);

// Performs one action of the click table (UI thread); the one path for clicks and keys.
void performClick(const ClickAction& action);

// Shows page for game (the tools page only with Counter-Strike 1.6, else the overview) and
// repaints: the one place where selectedGame and activePage change.
void showGamePage(Game game, Page page);
