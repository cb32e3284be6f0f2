// The mouse messages' own facts (Win32): where a button message was sent and when.
#pragma once
#include "base/win.h"
#include "ui/input/click_tracker.h"
#include "ui/view/scale.h"

// The press a WM_LBUTTONDOWN describes: its device point, the layout point under it at the
// window's scale, and the message's own time (GetMessageTime).
Press pressOfMessage(LPARAM lParam, Scale scale);

// The point a mouse message names, in layout units at the window's scale (sign-extended: a point
// left of or above the client area is negative).
Point layoutPointOfMessage(LPARAM lParam, Scale scale);

// The system's double-click time and area.
DoubleClickLimits systemDoubleClickLimits();
