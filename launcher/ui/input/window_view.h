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
    std::vector<ServerStatus> Statuses; // one per catalogue entry
    int64_t CardServer = -1;            // whose player list and rules these are; -1: none
    PlayerList CardList;
    ServerRules CardRules;
};

// UI thread: each part copied under its own lock (one lock at a time); of the player lists and
// the rules only those of the card the window shows (state.CardServer).
SharedCopy copySharedState(const WindowState& state);

// The view of the window's state over a copy: game, page, focus and card from state. Pure, so
// after a consumer changes the window's state (a page change) the view of the same message
// follows it; a card shown during the message has no list yet (it is being asked for).
View windowView(const WindowState& state, const SharedCopy& shared);
