// The view of the window now: its own state and copies of the shared state. The one place in
// ui/ that reads shared state.
#pragma once
#include "ui/input/window_state.h"
#include "ui/view/view.h"

// UI thread: game, page and focus from state; paths, update state, the refreshing flag and the
// statuses each copied under its own lock (one lock at a time).
View buildView(const WindowState& state);
