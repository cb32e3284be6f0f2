// The view of the window: its own state and one copy of the shared state. The one place in ui/
// that reads shared state: each step copies it once, after the step's effects ran.
#pragma once
#include "ui/input/window_state.h"

// UI thread: each part copied under its own lock (one lock at a time); of the details only
// those of the card the window shows (state.CardServer).
SharedCopy copySharedState(const WindowState& state);

// The view of the window's state over a copy of the shared state taken for it.
View windowView(const WindowState& state, const SharedCopy& shared);

// The part of the window's state its view is made of.
ShownState shownState(const WindowState& state);
