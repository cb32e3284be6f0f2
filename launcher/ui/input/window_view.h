// The view of the window: its own state and one copy of the shared state. The one place in ui/
// that reads shared state. The window procedure copies the shared state once per message (a
// COM call between messages once per call) and hands the copy to every consumer of the
// message, so one message never sees two refreshes.
#pragma once
#include <vector>

#include "ui/input/window_state.h"
#include "ui/view/view.h"

// What the window shows of the shared state, copied once.
struct SharedCopy {
    DetectedPaths Paths;
    UpdateSnapshot Update;
    bool Refreshing = false;
    std::vector<ServerStatus> Statuses;  // one per catalogue entry
    std::vector<PlayerList> PlayerLists; // one per catalogue entry
};

// UI thread: each part copied under its own lock (one lock at a time).
SharedCopy copySharedState();

// The view of the window's state over a copy: game, page, focus and card from state. Pure, so
// after a consumer changes the window's state (a page change) the view of the same message
// follows it.
View windowView(const WindowState& state, const SharedCopy& shared);
