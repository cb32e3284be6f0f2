// The mouse messages' own facts (Win32): where a button message was sent and when.
#pragma once
#include "base/win.h"
#include "ui/input/click_tracker.h"

// The press a WM_LBUTTONDOWN describes: its device point, the layout point under it at dpi,
// and the message's own time (GetMessageTime).
Press pressOfMessage(LPARAM lParam, int dpi);

// The point a mouse message names, in layout units at dpi (sign-extended: a point left of or
// above the client area is negative).
Point layoutPointOfMessage(LPARAM lParam, int dpi);

// The system's double-click time and area.
DoubleClickLimits systemDoubleClickLimits();
