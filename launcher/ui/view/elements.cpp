// The element list of a view: which elements the window has, where, what they say and do.
#include "ui/view/elements.h"

#include "base/texts.h"
#include "ui/view/content.h"
#include "ui/view/games.h"
#include "ui/view/number_texts.h"
#include "ui/view/tool_cards.h"

namespace {

using Kind = ElementKind;
using Role = ElementRole;

std::string joined(std::initializer_list<std::string> parts) {
    std::string out;
    for (const std::string& part : parts) {
        out += out.empty() ? part : ", " + part;
    }
    return out;
}

Element button(Kind kind, const Rect& area, const std::string& label, Action does) {
    Element e;
    e.Kind = kind;
    e.Role = Role::Button;
    e.Area = area;
    e.Label = label;
    e.Name = label;
    e.Does = does;
    return e;
}

Element text(Kind kind, const Rect& area, const std::string& label) {
    Element e;
    e.Kind = kind;
    e.Area = area;
    e.Label = label;
    e.Name = label;
    return e;
}

void addHeader(Elements& list, const View& view) {
    const bool steamFound = !view.Paths.Steam.empty();
    list.push_back(text(Kind::SteamStatus, steamBox, steamFound ? textSteamReady : textSteamMissing));
    list.back().Active = steamFound;
    Element link = button(Kind::HeaderLink, headerLink, textMenuWeb, {ActionKind::OpenSite});
    link.Role = Role::MouseOnly;
    list.push_back(link);
}

void addMenuButton(Elements& list, const Rect& area, const std::string& label, ActionKind does,
                   bool active) {
    Element e = button(Kind::MenuButton, area, label, {does});
    e.Active = active;
    list.push_back(e);
}

void addSidebar(Elements& list, const View& view) {
    for (Game game : {gameCS16, gameCS2}) {
        Element card = button(Kind::GameCard, game == gameCS2 ? cardCS2 : cardCS16,
                              gameLook(game).Name,
                              {game == gameCS2 ? ActionKind::SelectCS2 : ActionKind::SelectCS16});
        card.Active = view.SelectedGame == game;
        card.Slot = static_cast<int>(game);
        list.push_back(card);
    }
    const Page page = view.ActivePage;
    addMenuButton(list, menuOverview, textOverview, ActionKind::ShowOverview, page == pageOverview);
    addMenuButton(list, menuServers, serversMenuLabel(static_cast<int64_t>(view.Rows.size())),
                  ActionKind::ShowServers, page == pageServers);
    // The tools page exists only for Counter-Strike 1.6.
    addMenuButton(list, menuTools, textMenuTools, ActionKind::ShowTools, page == pageTools);
    list.back().Shown = view.SelectedGame == gameCS16;
    addMenuButton(list, menuWeb, textMenuWeb, ActionKind::OpenSite, false);
    const GameLook& look = gameLook(view.SelectedGame);
    list.push_back(text(Kind::GameStatus, sidebarStatusText,
                        gameFound(view) ? look.Installed : look.NotFound));
    list.back().Active = gameFound(view);
    list.push_back(button(Kind::UpdateButton, sidebarUpdate, updateLabel(view),
                          {ActionKind::UpdateClick}));
}

// A row reads as its name and what its columns show; a server without a reply has only its
// state to tell ("offline", "Kontrolujem…").
std::string rowName(const Server& server, const ServerStatus& status) {
    RowColumns columns = rowColumns(status);
    if (status.State != serverOnline) {
        return joined({server.Name, columns.Map});
    }
    return joined({server.Name, columns.Map, columns.Players, columns.Ping});
}

// One row and its connect button per server of the game; the overview shows only the first
// few (the game's quick-connect limit).
void addRows(Elements& list, const View& view, bool quick) {
    size_t limit = quick ? static_cast<size_t>(gameLook(view.SelectedGame).QuickRowLimit) : view.Rows.size();
    for (size_t i = 0; i < view.Rows.size(); ++i) {
        int k = static_cast<int>(i);
        int top = quick ? quickRowTop(k) : serverRowTop(k);
        const Server& server = servers[static_cast<size_t>(view.Rows[i])];
        Element row = text(Kind::ServerRow, rowBox(top), server.Name);
        row.Name = rowName(server, view.Statuses[i]);
        Element connect = button(Kind::ConnectButton, connectButton(top), textConnect,
                                 {ActionKind::Connect, view.Rows[i]});
        connect.Name = joined({textConnect, server.Name});
        row.Slot = connect.Slot = k;
        row.Shown = connect.Shown = i < limit;
        list.push_back(row);
        list.push_back(connect);
    }
}

void addOverview(Elements& list, const View& view) {
    list.push_back(button(Kind::LaunchButton, launchButton, gameLook(view.SelectedGame).LaunchLabel,
                          {ActionKind::Launch}));
    const auto cards = statCards(view);
    for (int k = 0; k < statCardCount; ++k) {
        const StatCard& c = cards[static_cast<size_t>(k)];
        Element card = text(Kind::StatCard, statCard(k), c.Value);
        card.Name = joined({c.Label, c.Value, c.Note});
        card.Slot = k;
        list.push_back(card);
    }
    addRows(list, view, true);
}

void addTools(Elements& list) {
    for (int k = 0; k < toolCardCount; ++k) {
        const ToolCard& card = toolCards[k];
        Element e = button(Kind::ToolButton, toolButton(card.Top), card.ButtonLabel, {card.Does});
        e.Slot = k;
        list.push_back(e);
    }
}

// The card of view.CardServer beside its row, when that row is shown and the server online.
void addPlayerCard(Elements& list, const View& view) {
    const Element* row = nullptr;
    for (const Element& e : list) {
        if (e.Shown && e.Kind == Kind::ServerRow && view.Rows[static_cast<size_t>(e.Slot)] == view.CardServer) {
            row = &e;
        }
    }
    if (row == nullptr || view.Statuses[static_cast<size_t>(row->Slot)].State != serverOnline) return;
    const ServerStatus& status = view.Statuses[static_cast<size_t>(row->Slot)];
    const std::vector<PlayerLine> lines = playerCardLines(view.CardList);
    Element card = text(Kind::PlayerCard, playerCard(row->Area, static_cast<int>(lines.size())),
                        textPlayersTitle);
    card.Slot = row->Slot;
    card.Name = joined({textPlayersTitle, servers[static_cast<size_t>(view.CardServer)].Name,
                        countPairText(status.Players, status.Max)});
    for (const PlayerLine& l : lines) {
        card.Name += ", " + (l.Score.empty() ? l.Name
                                             : joined({l.Name, std::string(textPlayerScore) + " " + l.Score,
                                                       std::string(textPlayerTime) + " " + l.Time}));
    }
    list.push_back(card);
}

void addPage(Elements& list, const View& view) {
    switch (view.ActivePage) {
    case pageOverview:
        addOverview(list, view);
        break;
    case pageServers:
        list.push_back(button(Kind::RefreshButton, refreshButton, textRefreshButton,
                              {ActionKind::Refresh}));
        addRows(list, view, false);
        break;
    case pageTools:
        addTools(list);
        break;
    }
    list.push_back(text(Kind::FooterStatus, footerNotice, footerText(view)));
    list.back().Active = view.Refreshing;
    addPlayerCard(list, view);
}

} // namespace

Elements elements(const View& view) {
    Elements list;
    addHeader(list, view);
    addSidebar(list, view);
    addPage(list, view);
    for (Element& e : list) {
        e.Focused = e.Shown && e.Role == Role::Button && view.Focus.Kind != ActionKind::None &&
                    e.Does == view.Focus;
    }
    return list;
}

Elements elementsOf(const Elements& list, ElementKind kind) {
    Elements out;
    for (const Element& e : list) {
        if (e.Shown && e.Kind == kind) out.push_back(e);
    }
    return out;
}

Action hitTest(int x, int y, const Elements& list) {
    for (const Element& e : list) {
        if (e.Shown && e.Kind == Kind::PlayerCard && pointIn(e.Area, x, y)) return {};
    }
    for (const Element& e : list) {
        if (e.Shown && e.Role != Role::Text && pointIn(e.Area, x, y)) return e.Does;
    }
    return {};
}

Action hitTest(int x, int y, const View& view) {
    return hitTest(x, y, elements(view));
}

bool isShownButton(const Elements& list, const Action& action) {
    for (const Element& e : list) {
        if (e.Shown && e.Role == Role::Button && e.Does == action) return true;
    }
    return false;
}
