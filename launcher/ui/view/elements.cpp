// The element list of a view: the header, the sidebar, the footer and the player card, and the
// questions asked of a list (what lies at a point, what a click does). The pages' own elements
// are page_elements.cpp.
#include "ui/view/elements.h"

#include "base/texts.h"
#include "ui/view/page_elements.h"
#include "ui/view/content.h"
#include "ui/view/element_build.h"
#include "ui/view/games.h"
#include "ui/view/number_texts.h"

namespace {

using Kind = ElementKind;
using Role = LineRole;

void addHeader(Elements& list, const View& view) {
    Element band = textElement(Kind::HeaderBand, headerBand, {});
    band.Role = ElementRole::Decoration;
    add(list, band);
    add(list, textElement(Kind::Brand, headerBrand,
                          {line(Role::Brand, headerTitle, textBrandTitle),
                           line(Role::Tagline, headerSubtitle, textBrandSubtitle)}));
    // After the brand: it lies on the title it links from.
    Element link = textElement(Kind::HeaderLink, headerLink, {});
    link.Role = ElementRole::MouseOnly;
    link.Does = {ActionKind::OpenSite};
    add(list, link);
    const bool steamFound = !view.Paths.Steam.empty();
    const char* says = steamFound ? textSteamReady : textSteamMissing;
    Element steam = textElement(Kind::SteamStatus, steamBox, {line(Role::BoxLabel, steamText, says)});
    steam.Mark = steamFound ? Tone::Good : Tone::Waiting;
    add(list, steam);
}

void addGameCards(Elements& list, const View& view) {
    for (Game game : {gameCS16, gameCS2}) {
        const Rect& area = game == gameCS2 ? cardCS2 : cardCS16;
        const GameLook& look = gameLook(game);
        Element card = textElement(Kind::GameCard, area,
                                   {line(Role::Title, gameCardTitle(area), look.Name),
                                    line(Role::Note, gameCardSubtitle(area), look.CardSubtitle)});
        card.Role = ElementRole::Button;
        card.Does = {game == gameCS2 ? ActionKind::SelectCS2 : ActionKind::SelectCS16};
        card.Active = view.SelectedGame == game;
        card.Accent = gameTone(game);
        card.Game = game;
        card.Part = -1;
        add(list, card);
    }
}

void addMenu(Elements& list, const View& view) {
    const Page page = view.ActivePage;
    const Tone accent = gameTone(view.SelectedGame);
    auto menu = [&](const Rect& area, const std::string& label, ActionKind does, bool active) {
        return add(list, buttonElement(Kind::MenuButton, area, label, {does}, active, accent));
    };
    add(list, plainText(sidebarMenuLabel, Role::Label, textMenuLabel));
    menu(menuOverview, textOverview, ActionKind::ShowOverview, page == pageOverview);
    menu(menuServers, serversMenuLabel(static_cast<int64_t>(view.Rows.size())), ActionKind::ShowServers,
         page == pageServers);
    // The tools page exists only for Counter-Strike 1.6.
    const int tools = menu(menuTools, textMenuTools, ActionKind::ShowTools, page == pageTools);
    list[static_cast<size_t>(tools)].Shown = view.SelectedGame == gameCS16;
    menu(menuWeb, textMenuWeb, ActionKind::OpenSite, false);
}

void addSidebar(Elements& list, const View& view) {
    Element panel = textElement(Kind::SidebarPanel, sidebarPanel, {});
    panel.Role = ElementRole::Decoration;
    add(list, panel);
    add(list, plainText(sidebarGamesLabel, Role::LeadLabel, textGamesLabel));
    addGameCards(list, view);
    addMenu(list, view);
    add(list, plainText(sidebarStatusLabel, Role::Label, textStatusLabel));
    const GameLook& look = gameLook(view.SelectedGame);
    const bool found = gameFound(view);
    const char* says = found ? look.Installed : look.NotFound;
    Element status = textElement(Kind::GameStatus, sidebarStatusText,
                                 {line(Role::Status, sidebarStatusText, says)});
    status.Mark = found ? Tone::Good : Tone::Waiting;
    add(list, status);
    add(list, plainText(sidebarNote, Role::Detail, textSidebarNote));
    // The label may carry the manifest's version: cut with an ellipsis rather than silently.
    add(list, buttonElement(Kind::UpdateButton, sidebarUpdate, updateLabel(view), {ActionKind::UpdateClick},
                            false, gameTone(view.SelectedGame), Role::FittedButtonLabel));
}

void addFooter(Elements& list, const View& view) {
    add(list, textElement(Kind::Footer, footerLine,
                          {line(footerGood(view) ? Role::NoticeGood : Role::NoticeWaiting, footerNotice,
                                footerText(view)),
                           line(Role::Credit, footerCredit, textCredit)}));
}

// A player of the card, line k of the list in its area: the name, the score and the time; or
// a text alone (the list's state, how many did not fit) across the line.
void addPlayerLine(Element& card, const Rect& listArea, int k, const PlayerLine& player) {
    if (player.Score.empty()) {
        card.Lines.push_back(line(Role::Note, playerLine(listArea, k), player.Name));
        return;
    }
    card.Lines.push_back(outsideLine(Role::PlayerName, playerName(listArea, k), player.Name));
    card.Lines.push_back(line(Role::Score, playerScore(listArea, k), player.Score));
    card.Lines.push_back(line(Role::PlayTime, playerTime(listArea, k), player.Time));
}

// The card of the shown card row, beside that row, over the page: its header, the next map
// and time left under it when the server told either, then the list.
void addPlayerCard(Elements& list, const View& view) {
    const int k = shownCardRow(view);
    if (k < 0) return;
    const ServerStatus& status = view.Statuses[static_cast<size_t>(k)];
    const Server& server = servers[static_cast<size_t>(view.Rows[static_cast<size_t>(k)])];
    const std::vector<PlayerLine> players = playerCardLines(view.Card.Players);
    const std::string rules = rulesLine(view.Card.Rules);
    const bool hasRules = !rules.empty();
    const Rect area = playerCard(rowBox(rowTop(view, k)), static_cast<int>(players.size()), hasRules);
    const std::string count = countPairText(status.Players, status.Max);
    Element card = textElement(Kind::PlayerCard, area,
                               {line(Role::AccentLabel, playerCardTitle(area), textPlayersTitle),
                                line(Role::ServerName, playerCardServer(area), server.Name),
                                line(Role::Count, playerCardCount(area), count)});
    if (hasRules) card.Lines.push_back(line(Role::Rules, playerCardRules(area), rules));
    const Rect listArea = playerListArea(area, hasRules);
    for (size_t i = 0; i < players.size(); ++i) {
        addPlayerLine(card, listArea, static_cast<int>(i), players[i]);
    }
    card.Accent = gameTone(server.Game);
    card.Server = view.Rows[static_cast<size_t>(k)];
    add(list, card);
}

} // namespace

Elements elements(const View& view) {
    Elements list;
    addHeader(list, view);
    addSidebar(list, view);
    addPage(list, view);
    addFooter(list, view);
    addPlayerCard(list, view);
    for (Element& e : list) {
        e.Focused = e.Shown && e.Role == ElementRole::Button && view.Focus.Kind != ActionKind::None &&
                    e.Does == view.Focus;
    }
    return list;
}

int elementAt(const Elements& list, int x, int y) {
    for (size_t i = list.size(); i-- > 0;) {
        if (list[i].Shown && pointIn(list[i].Area, x, y)) return static_cast<int>(i);
    }
    return -1;
}

Action hitTest(int x, int y, const Elements& list) {
    const int at = elementAt(list, x, y);
    if (at < 0) return {};
    const Element& e = list[static_cast<size_t>(at)];
    return e.Role == ElementRole::Button || e.Role == ElementRole::MouseOnly ? e.Does : Action{};
}

bool isShownButton(const Elements& list, const Action& action) {
    for (const Element& e : list) {
        if (e.Shown && e.Role == ElementRole::Button && e.Does == action) return true;
    }
    return false;
}

const Element* shownElement(const Elements& list, const ElementId& id) {
    for (const Element& e : list) {
        if (e.Shown && idOf(e) == id) return &e;
    }
    return nullptr;
}
