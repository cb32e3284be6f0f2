// The pages' elements: the overview, the servers page and the tools page, and the server rows
// the two content pages share.
#include <algorithm>

#include "ui/view/page_elements.h"

#include "base/texts.h"
#include "ui/view/content.h"
#include "ui/view/element_build.h"
#include "ui/view/games.h"
#include "ui/view/number_texts.h"
#include "ui/view/tool_cards.h"

namespace {

using Kind = ElementKind;
using Role = LineRole;

// The overview shows each row in one compact status line and only the game's first few rows;
// the servers page shows every row with its columns.
bool rowsCompact(const View& view) {
    return view.ActivePage == pageOverview;
}

size_t shownRowCount(const View& view) {
    switch (view.ActivePage) {
    case pageOverview:
        return std::min(view.Rows.size(), static_cast<size_t>(gameLook(view.SelectedGame).QuickRowLimit));
    case pageServers:
        return view.Rows.size();
    case pageTools:
        break;
    }
    return 0;
}

Tone stateTone(ServerState state) {
    switch (state) {
    case serverOnline:
        return Tone::Good;
    case serverOffline:
        return Tone::Bad;
    case serverNotQueried:
        break;
    }
    return Tone::Waiting;
}

std::vector<Line> rowLines(const View& view, const Server& server, const ServerStatus& status, int top) {
    std::vector<Line> lines = {line(Role::ServerName, rowName(top), server.Name),
                               line(Role::Detail, rowAddress(top), addressText(server.Host, server.Port))};
    if (rowsCompact(view)) {
        lines.push_back(line(Role::Note, rowStatusLine(top), compactLine(status)));
        return lines;
    }
    // Outside data: a value that does not fit ends in an ellipsis, never silently cut.
    const RowColumns columns = rowColumns(status);
    lines.push_back(columns.MapIsOutside ? outsideLine(Role::Map, rowMap(top), columns.Map)
                                         : line(Role::Map, rowMap(top), columns.Map));
    lines.push_back(line(Role::Players, rowPlayers(top), columns.Players));
    lines.push_back(line(Role::Ping, rowPing(top), columns.Ping));
    return lines;
}

// Each of the game's servers: its row, and on it the row's PRIPOJIŤ in the server's own game's
// colour; rows the page does not show are in the list, not shown.
void addRows(Elements& list, const View& view) {
    const size_t shown = shownRowCount(view);
    for (size_t i = 0; i < view.Rows.size(); ++i) {
        const int k = static_cast<int>(i);
        const int top = rowTop(view, k);
        const Server& server = servers[static_cast<size_t>(view.Rows[i])];
        const std::vector<Line> lines = rowLines(view, server, view.Statuses[i], top);
        Element row = textElement(Kind::ServerRow, rowBox(top), lines);
        row.Mark = stateTone(view.Statuses[i].State);
        row.Server = view.Rows[i];
        row.Shown = i < shown;
        add(list, row);
        // While a slot wait watches this server, its button cancels the wait, in the waiting tone.
        const Action does = rowButtonAction(view.Rows[i], view.WaitServer);
        const bool waited = does.Kind == ActionKind::CancelWait;
        Element connect = buttonElement(Kind::ConnectButton, connectButton(top), waited ? textCancelWait : textConnect,
                                        does, true, waited ? Tone::Waiting : gameTone(server.Game));
        // Its own identity, whichever of its two actions it does.
        connect.Server = view.Rows[i];
        connect.Part = -1;
        connect.Shown = row.Shown;
        add(list, connect);
    }
}

void addInfoCard(Elements& list, const Rect& card, const Rect& title, const char* titleText,
                 const Rect& text, const char* textText) {
    add(list, textElement(Kind::InfoCard, card,
                          {line(Role::Title, title, titleText), line(Role::Note, text, textText)}));
}

void addOverview(Elements& list, const View& view) {
    const Game game = view.SelectedGame;
    const GameLook& look = gameLook(game);
    const Tone accent = gameTone(game);
    add(list, plainText(pageLabel, Role::AccentLabel, textOverview, accent));
    Element heading = textElement(Kind::GameHeading, overviewHeading,
                                  {line(Role::Heading, overviewTitle, look.Name),
                                   line(Role::Description, overviewDescription, look.Description)});
    heading.Accent = accent;
    heading.Game = game;
    add(list, heading);
    Element panel = textElement(Kind::LaunchPanel, launchPanel,
                                {line(Role::ButtonLabel, appBadge, appBadgeText(game)),
                                 line(Role::Title, launchNoteTitle, textLaunchNoteTitle),
                                 line(Role::Note, launchNote, textLaunchNote)});
    panel.Accent = accent;
    add(list, panel);
    add(list, buttonElement(Kind::LaunchButton, launchButton, look.LaunchLabel, {ActionKind::Launch}, true,
                            accent));
    const auto cards = statCards(view);
    for (int k = 0; k < statCardCount; ++k) {
        const StatCard& c = cards[static_cast<size_t>(k)];
        Element card = textElement(Kind::StatCard, statCard(k),
                                   {line(Role::Label, statCardLabel(k), c.Label),
                                    line(Role::Value, statCardValue(k), c.Value),
                                    line(Role::Detail, statCardNote(k), c.Note)});
        card.Part = k;
        add(list, card);
    }
    add(list, plainText(quickHeading, Role::AccentLabel, textQuickConnect, accent));
    addRows(list, view);
    if (game == gameCS2) {
        addInfoCard(list, overviewInfoCard, overviewInfoTitle, textOverviewInfoTitle, overviewInfoText,
                    textOverviewInfoText);
    }
}

void addServers(Elements& list, const View& view) {
    const Tone accent = gameTone(view.SelectedGame);
    add(list, plainText(serversLabel, Role::AccentLabel, textServersLabel, accent));
    add(list, plainText(serversTitle, Role::Heading, gameLook(view.SelectedGame).ServersTitle));
    add(list, buttonElement(Kind::RefreshButton, refreshButton, textRefreshButton, {ActionKind::Refresh},
                            false, accent));
    add(list, textElement(Kind::PlainText, columnHeadings,
                          {line(Role::Label, columnServer, textColumnServer),
                           line(Role::Label, columnMap, textColumnMap),
                           line(Role::Label, columnPlayers, textColumnPlayers),
                           line(Role::Label, columnPing, textColumnPing)}));
    addRows(list, view);
    if (view.SelectedGame == gameCS2) {
        addInfoCard(list, serversInfoCard, serversInfoTitle, textServersInfoTitle, serversInfoText,
                    textServersInfoText);
    }
}

// The script's two tools need a Windows game: under Wine with a Linux player's native game the
// page says so, and offers neither.
bool runsTheScript(ActionKind does) {
    return does == ActionKind::RepairTAB || does == ActionKind::CheckClient;
}

// The tools page is Counter-Strike 1.6's alone: its accent throughout.
void addTools(Elements& list, const View& view) {
    const bool native = view.Paths.NativeCS16;
    add(list, plainText(pageLabel, Role::AccentLabel, textToolsLabel, Tone::CS16));
    add(list, textElement(Kind::PlainText, toolsHeadingBlock,
                          {line(Role::Heading, toolsHeading, textToolsHeading),
                           line(Role::Description, toolsDescription,
                                native ? textToolsNeedWindows : textToolsDescription)}));
    for (int k = 0; k < toolCardCount; ++k) {
        const ToolCard& tool = toolCards[k];
        Element card = textElement(Kind::ToolCard, toolCard(tool.Top),
                                   {line(Role::Title, toolCardTitle(tool.Top), tool.Title),
                                    line(Role::Note, toolCardDescription(tool.Top), tool.Description)});
        card.Part = k;
        add(list, card);
        Element button = buttonElement(Kind::ToolButton, toolButton(tool.Top), tool.ButtonLabel,
                                       {tool.Does}, true, Tone::CS16);
        button.Part = k;
        button.Shown = !(native && runsTheScript(tool.Does));
        add(list, button);
    }
}

} // namespace

int rowTop(const View& view, int k) {
    return rowsCompact(view) ? quickRowTop(k) : serverRowTop(k);
}

void addPage(Elements& list, const View& view) {
    switch (view.ActivePage) {
    case pageOverview:
        addOverview(list, view);
        break;
    case pageServers:
        addServers(list, view);
        break;
    case pageTools:
        addTools(list, view);
        break;
    }
}

bool rowHasCard(const ServerStatus& status) {
    return status.State == serverOnline;
}

int shownCardRow(const View& view) {
    const size_t shown = shownRowCount(view);
    for (size_t k = 0; k < shown; ++k) {
        if (view.Rows[k] == view.CardServer && rowHasCard(view.Statuses[k])) return static_cast<int>(k);
    }
    return -1;
}
