// The window's left mouse button: a press and its release, hit-tested against the painted list
// (WM_LBUTTONDOWN / WM_LBUTTONUP). UI thread.
#pragma once
#include "ui/input/effects.h"
#include "ui/input/window_state.h"

// A press: a card elsewhere goes, the focus follows the press, the tracker records it.
void handlePress(WindowState& state, const Press& press, const DoubleClickLimits& limits);
// A release at (x, y): the action it completes (ActionKind::None when it completes none).
Action completeClick(WindowState& state, int x, int y);
// The press is lost (capture taken away).
void cancelClick(WindowState& state);
