// The view: everything one paint or one click needs to know, copied once. Drawing and hit
// testing are pure functions of it, so what is drawn and what reacts to a click cannot disagree,
// and no drawing code takes a lock or reads shared state.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/state.h"
#include "base/types.h"
#include "servers/catalogue.h"

struct View {
    Game SelectedGame = gameCS16;
    Page ActivePage = pageOverview;
    DetectedPaths Paths;
    UpdateState Update = updateIdle;
    std::string LatestVersion; // the manifest's, for the update button's label
    bool Refreshing = false;   // read once: the footer's text and colour must agree
    // The selected game's servers in catalogue order: their catalogue positions, and a copy of
    // their statuses from one refresh.
    std::vector<int64_t> Rows;
    std::vector<ServerStatus> Statuses;
    StatusSummary Summary;
    // The keyboard focus: its position in focusOrder(view) (-1: none), and whether its mark is
    // drawn (after keyboard navigation only, as Windows' keyboard cues).
    int FocusIndex = -1;
    bool FocusCues = false;
};

// The page that is shown for a game: Counter-Strike 2 has no tools page, so asking for it
// shows the overview.
Page pageFor(Game game, Page page);

// Pure: a view of game and page (the page rule applied) from the given state; table holds one
// status per catalogue entry.
View makeView(Game game, Page page, const DetectedPaths& paths, const UpdateSnapshot& update,
              bool refreshing, const std::vector<ServerStatus>& table);

// UI thread: the view of the window now: selectedGame and activePage, the shared state, each
// part copied under its own lock (one lock at a time), and the keyboard focus.
View buildView();
