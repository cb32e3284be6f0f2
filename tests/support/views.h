// Views for tests: what a test sets, turned into the view a paint, a click or a reader gets.
#pragma once
#include <string>
#include <vector>

#include "statuses.h"
#include "servers/catalogue.h"
#include "ui/view/view.h"

// Defaults: the start-up state (Counter-Strike 1.6, overview, nothing detected, no check, no
// server queried, no focus).
struct ViewState {
    Game SelectedGame = gameCS16;
    Page ActivePage = pageOverview;
    DetectedPaths Paths;
    UpdateSnapshot Update;
    bool Refreshing = false;
    std::vector<ServerStatus> Table = std::vector<ServerStatus>(servers.size());
    Action Focus;
    bool FocusCues = false;
};

inline View viewOf(const ViewState& s) {
    View view = makeView(s.SelectedGame, s.ActivePage, s.Paths, s.Update, s.Refreshing, s.Table);
    view.Focus = s.Focus;
    view.FocusCues = s.FocusCues;
    return view;
}

// Outside text set apart inside a text of ours (U+2068 … U+2069), as the view writes it.
inline std::string isolated(const std::string& text) {
    return "\u2068" + text + "\u2069";
}

// Short names for the tables of cases.
inline constexpr Game cs16 = gameCS16;
inline constexpr Game cs2 = gameCS2;
inline constexpr Page ov = pageOverview;
inline constexpr Page sv = pageServers;
inline constexpr Page tl = pageTools;

// Statuses that show every kind of row: online, offline, not yet asked, the CS2 server online.
inline ViewState mixed(Game game, Page page) {
    ViewState s{.SelectedGame = game, .ActivePage = page};
    s.Table[0] = online("de_dust2", 10, 32, 12);
    s.Table[1] = offline(40);
    s.Table[3] = online("awp_map", 3, 16, 8);
    s.Table[7] = online("de_mirage", 64, 64, 25);
    return s;
}
