// What the window's content says for a view: the texts that depend on state, each decided once
// and used by the drawing and by what a screen reader hears alike.
#pragma once
#include <array>
#include <string>

#include "ui/view/layout.h"
#include "ui/view/view.h"

// The sidebar's update button label for the view's update state.
std::string updateLabel(const View& view);

// A statistics card of the overview: its label, value and note.
struct StatCard {
    const char* Label;
    std::string Value;
    const char* Note;
};
std::array<StatCard, statCardCount> statCards(const View& view);

// A detailed row's map, players and ping columns for a status.
struct RowColumns {
    std::string Map;
    std::string Players;
    std::string Ping;
    bool MapIsOutside = false; // Map is the server's own text, not one of ours
};
RowColumns rowColumns(const ServerStatus& status);

// A compact (overview) row's one status line.
std::string compactLine(const ServerStatus& status);

// The footer's notice: a slot wait's, in place of the refresh line while there is one; else a
// refresh running, or the automatic refresh.
std::string footerText(const View& view);
// Whether that notice is good news (the automatic refresh at rest, a slot that opened) rather
// than something going on or that went wrong.
bool footerGood(const View& view);

// Whether the view's game was found: the sidebar's status line.
bool gameFound(const View& view);

// One line of the player card: a player's name, score and time, or a text alone (the list's
// state, or how many players did not fit) in Name with the other two empty.
struct PlayerLine {
    std::string Name;
    std::string Score;
    std::string Time;
};
inline constexpr size_t playerLinesShown = 10;
// At most playerLinesShown players, then "Ďalší hráči: N"; or the one line of a list that is
// loading, empty or unavailable.
std::vector<PlayerLine> playerCardLines(const PlayerList& list);

// The player card's line under its header: "Ďalšia mapa: X · Zostáva: m:ss", or only the part
// the server told, each set apart as outside text; empty (no line) when it told neither, and
// while it is being asked or did not answer.
std::string rulesLine(const ServerRules& rules);
