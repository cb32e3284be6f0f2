// The window's left mouse button: a press and its release, hit-tested against the view of the
// moment (WM_LBUTTONDOWN / WM_LBUTTONUP). UI thread.
#pragma once
#include <cstdint>

#include "ui/input/window_state.h"
#include "ui/input/window_view.h"

// A press: a card elsewhere goes, the focus follows the press, the tracker records it.
void handlePress(WindowState& state, const SharedCopy& shared, const Press& press,
                 const DoubleClickLimits& limits);
// A release at (x, y): the action it completes (ActionKind::None when it completes none).
Action completeClick(WindowState& state, const SharedCopy& shared, int x, int y);
// The press is lost (capture taken away).
void cancelClick(WindowState& state);
// A release at (x, y): completeClick, then its action.
void handleClick(WindowState& state, const SharedCopy& shared, int x, int y);
