// The three pages of the content area and the server row they share; pure functions of the view.
#pragma once
#include <array>
#include <string>

#include "layout.h"
#include "servers/catalogue.h"
#include "theme.h"
#include "view.h"

// Each page draws its footer line as its last step.
void drawOverview(DcHandle dc, const View& view);
void drawServers(DcHandle dc, const View& view);
void drawTools(DcHandle dc, const View& view);

// One server row with its top edge at top: detailed (servers page) or compact (overview).
void drawServerRow(DcHandle dc, const Server& server, const ServerStatus& status, int top,
                   bool detailed);

// A statistics card of the overview: its label, value and note, as drawn and as read aloud.
struct StatCard {
    const char* Label;
    std::string Value;
    const char* Note;
};
std::array<StatCard, statCardCount> statCards(const View& view);

// A detailed row's map, players and ping columns for a status, as drawn and as read aloud.
struct RowColumns {
    std::string Map;
    std::string Players;
    std::string Ping;
};
RowColumns rowColumns(const ServerStatus& status);
