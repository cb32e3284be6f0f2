// What a screen reader is told: which elements are its children, the one rule that names them
// from their lines, their roles, states and actions, and which child a point or a focus names.
#include <gtest/gtest.h>

#include "../../support/views.h"
#include "ui/a11y/reader.h"
#include "ui/view/focus_order.h"

namespace {

using K = ActionKind;

ReaderChildren childrenOf(const View& view) {
    return readerChildren(elements(view));
}

// The mixed statuses with Steam and Counter-Strike 1.6 found and the version up to date.
ViewState detected(Game game, Page page) {
    ViewState s = mixed(game, page);
    s.Paths.Steam = "C:\\Steam";
    s.Paths.CS16 = "C:\\Steam\\steamapps\\common\\Half-Life";
    s.Update.State = updateUpToDate;
    return s;
}

// The id (1-based) of the push button that performs action; 0 when none does.
int childIdOf(const ReaderChildren& children, const Action& action) {
    for (size_t i = 0; i < children.size(); ++i) {
        if (children[i].Of.Role == ElementRole::Button && children[i].Of.Does == action) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

std::string nameAt(const ReaderChildren& children, int id) {
    return id == 0 ? "" : children[static_cast<size_t>(id) - 1].Name;
}

// The reader hears exactly the shown Buttons and Texts, in the list's order: the header link
// (mouse only), the decorations and what the view hides are left out; the buttons are the Tab
// order's.
TEST(AccessibleChildren, theShownButtonsAndTextsOfTheList) {
    ViewState state = detected(gameCS16, pageServers);
    state.Focus = {K::Connect, 0};
    const Elements list = elements(viewOf(state));
    const ReaderChildren children = readerChildren(list);
    std::vector<Action> buttons;
    size_t next = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const Element& e = list[i];
        const bool heard = e.Shown && (e.Role == ElementRole::Button || e.Role == ElementRole::Text);
        if (!heard) continue;
        ASSERT_LT(next, children.size());
        EXPECT_EQ(children[next].Name, readerName(list, i));
        EXPECT_EQ(children[next].Of.Area, e.Area) << children[next].Name;
        if (e.Role == ElementRole::Button) buttons.push_back(e.Does);
        ++next;
    }
    EXPECT_EQ(next, children.size());
    EXPECT_EQ(buttons, focusOrder(list));
    EXPECT_EQ(reportedFocus(children, true), childIdOf(children, {K::Connect, 0}));
    EXPECT_EQ(reportedFocus(childrenOf(viewOf(detected(gameCS16, pageServers))), true), 0) << "no focus";
    int row6 = childIdOf(children, {K::Connect, 6}) - 1;
    ASSERT_GT(row6, 0);
    EXPECT_EQ(children[static_cast<size_t>(row6) - 1].Of.Area, rowBox(serverRowTop(6)))
        << "the row's text comes right before its button";
    EXPECT_EQ(children.front().Of.Area, headerBrand);
    EXPECT_EQ(children.back().Of.Area, footerLine);
}

// Heard as seen: every line of an element in order; a player's score and time say what they
// are; a row's PRIPOJIŤ adds its server, the first line of the row it acts for.
TEST(ReaderName, theLinesOfTheElementByOneRule) {
    auto element = [](std::vector<Line> lines, ElementKind kind = ElementKind::PlainText, int64_t server = -1) {
        Element e;
        e.Kind = kind;
        e.Server = server;
        e.Lines = std::move(lines);
        return e;
    };
    const Rect r{0, 0, 10, 10};
    const Elements list = {
        element({}),
        element({{LineRole::Title, r, "Opraviť Kavrin TAB"}, {LineRole::Note, r, "Znovu aktivuje…"}}),
        element({{LineRole::PlayerName, r, "Ďuro"}, {LineRole::Score, r, "-3"}, {LineRole::PlayTime, r, "1:01:01"}}),
        element({{LineRole::ServerName, r, "Kavrin Public"}, {LineRole::Detail, r, "localhost:27015"}},
                ElementKind::ServerRow, 0),
        element({{LineRole::ButtonLabel, r, "PRIPOJIŤ"}}, ElementKind::ConnectButton, 0),
        element({{LineRole::ButtonLabel, r, "PRIPOJIŤ"}}, ElementKind::ConnectButton, 1), // no row of its server
    };
    const std::string expected[] = {
        "",
        "Opraviť Kavrin TAB, Znovu aktivuje…",
        "Ďuro, skóre -3, čas 1:01:01",
        "Kavrin Public, localhost:27015",
        "PRIPOJIŤ, Kavrin Public",
        "PRIPOJIŤ",
    };
    for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(readerName(list, i), expected[i]) << i;
}

TEST(AccessibleChildren, idsOfAFocusAndOfAPoint) {
    const Elements list = elements(viewOf(detected(gameCS16, pageOverview)));
    const ReaderChildren children = readerChildren(list);
    struct Case {
        int X, Y;
        std::string Name; // empty: the client itself
    };
    const std::string publicRow = "Kavrin Public, " + servers[0].Host + ":27015, " + isolated("de_dust2") + " · 10/32 hráčov · 12 ms";
    const Case cases[] = {
        {1000, 490, "PRIPOJIŤ, Kavrin Public"},
        {500, 490, publicRow},
        {100, 200, "Counter-Strike 1.6, 7 Kavrin serverov"},
        {1000, 50, "STEAM KLIENT PRIPRAVENÝ"},
        {200, 30, ""}, // the header link lies on the title, as for a click: no child, the client
        {340, 70, "KAVRIN, GAME LAUNCHER"}, // the sub-title right of the link
        {400, 370, "SERVERY ONLINE, 2 / 7, LIVE A2S stav"},
        {900, 270, "SPUSTIŤ COUNTER-STRIKE 1.6"}, // the button on its panel
        {700, 270, "STEAM APP 10, Oficiálny Steam klient, Launcher iba odovzdá spustenie Steamu. "
                   "Neupravuje VAC ani herné DLL."},
        {58, 50, ""},
        {600, 320, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nameAt(children, childAt(list, children, c.X, c.Y)), c.Name) << c.X << ", " << c.Y;
    }
    EXPECT_EQ(nameAt(children, childIdOf(children, {K::SelectCS16})), "Counter-Strike 1.6, 7 Kavrin serverov");
    EXPECT_EQ(nameAt(children, childIdOf(children, {K::Connect, 0})), "PRIPOJIŤ, Kavrin Public");
    EXPECT_EQ(childIdOf(children, {K::Refresh}), 0) << "not on the overview";
}

// The card lies over the rows below its own: a point on it is the card, for a reader as for a
// click, even where a lower row lies beneath.
TEST(AccessibleChildren, thePlayerCardLiesOverTheRowBeneathIt) {
    View view = viewOf(detected(gameCS16, pageOverview));
    view.CardServer = 0;
    view.Card.Players = {DetailState::Answered, {{"zed", 3, 70}, {"Ďuro", 1, 5}}, {}};
    const Elements list = elements(view);
    const ReaderChildren children = readerChildren(list);
    const int x = 700, y = quickRowTop(1) + 20; // on quick row 1, under the card
    ASSERT_TRUE(pointIn(rowBox(quickRowTop(1)), x, y));
    const int card = childIdOfElement(children, {ElementKind::PlayerCard, gameCS16, 0, -1});
    ASSERT_NE(card, 0);
    ASSERT_TRUE(pointIn(children[static_cast<size_t>(card) - 1].Of.Area, x, y));
    EXPECT_EQ(childAt(list, children, x, y), card);
    EXPECT_EQ(hitTest(x, y, list), Action{}) << "a click there goes to the card too";
    view.CardServer = -1;
    const Elements withoutList = elements(view);
    const ReaderChildren without = readerChildren(withoutList);
    EXPECT_EQ(nameAt(without, childAt(withoutList, without, x, y)).rfind("Kavrin Dust2 Only, ", 0), 0u)
        << "without the card the row is there";
}

// What readers are told when the painted children change: a name change for each child whose
// name changed and for no other, a reorder when the children are others or in another order,
// show for a card that appeared.
TEST(ReaderEvents, onlyWhatChanged) {
    const ViewState servers = detected(gameCS16, pageServers);
    const ReaderChildren before = childrenOf(viewOf(servers));
    auto idOfName = [](const ReaderChildren& children, const std::string& start) {
        for (size_t i = 0; i < children.size(); ++i) {
            if (children[i].Name.rfind(start, 0) == 0) return static_cast<int>(i) + 1;
        }
        return 0;
    };
    struct Case {
        const char* What;
        ViewState After;
        ReaderEvents Events;
    };
    ViewState newMap = servers;
    newMap.Table[3] = online("de_aztec", 3, 16, 8);
    ViewState refreshing = servers;
    refreshing.Refreshing = true;
    ViewState twoRows = servers;
    twoRows.Table[0] = offline(40);
    twoRows.Table[1] = online("de_inferno", 5, 20, 30);
    const Case cases[] = {
        {"the same children", servers, {}},
        {"one row's map: that row alone (its button's name is its server's)", newMap,
         {false, {idOfName(before, "Kavrin AWP, ")}, 0}},
        {"the footer's refresh", refreshing, {false, {idOfName(before, "\u25CF ")}, 0}},
        {"two rows, in list order", twoRows,
         {false, {idOfName(before, "Kavrin Public, "), idOfName(before, "Kavrin Dust2 Only, ")}, 0}},
    };
    for (const Case& c : cases) {
        const ReaderEvents events = readerEvents(before, childrenOf(viewOf(c.After)));
        EXPECT_EQ(events.Reorder, c.Events.Reorder) << c.What;
        EXPECT_EQ(events.NameChanged, c.Events.NameChanged) << c.What;
        EXPECT_EQ(events.Shown, c.Events.Shown) << c.What;
    }
    EXPECT_TRUE(readerEvents(before, childrenOf(viewOf(detected(gameCS16, pageOverview)))).Reorder)
        << "another page: other children";
    View withCard = viewOf(detected(gameCS16, pageOverview));
    const ReaderChildren overview = childrenOf(withCard);
    withCard.CardServer = 0;
    withCard.Card.Players = {DetailState::Answered, {{"zed", 3, 70}}, {}};
    const ReaderChildren shown = childrenOf(withCard);
    const ReaderEvents appeared = readerEvents(overview, shown);
    EXPECT_EQ(appeared.Shown, childIdOfElement(shown, {ElementKind::PlayerCard, gameCS16, 0, -1}));
    EXPECT_NE(appeared.Shown, 0);
    EXPECT_TRUE(appeared.NameChanged.empty()) << "nothing else changed its name";
    const ReaderEvents gone = readerEvents(shown, overview);
    EXPECT_TRUE(gone.Reorder) << "the card's going changes the children";
    EXPECT_EQ(gone.Shown, 0);
}

// A button is a focusable push button, "Stlačiť" performs its action; a text is read-only and
// does nothing; the focused button is told as focused only while the window has the keyboard
// focus.
TEST(AccessibleChildren, rolesStatesAndActions) {
    ViewState state = detected(gameCS16, pageServers);
    state.Focus = {K::Refresh};
    const ReaderChildren children = childrenOf(viewOf(state));
    const int refresh = childIdOf(children, {K::Refresh});
    const int steam = childIdOfElement(children, {ElementKind::SteamStatus});
    const int servers = childIdOf(children, {K::ShowServers});
    ASSERT_NE(refresh, 0);
    ASSERT_NE(steam, 0);
    EXPECT_EQ(readerRole(children, 0), ReaderRole::Client);
    EXPECT_EQ(readerRole(children, refresh), ReaderRole::PushButton);
    EXPECT_EQ(readerRole(children, steam), ReaderRole::StaticText);
    EXPECT_EQ(readerState(children, refresh, true), (ReaderState{.Focusable = true, .Focused = true}));
    EXPECT_EQ(readerState(children, refresh, false), (ReaderState{.Focusable = true}));
    EXPECT_EQ(readerState(children, servers, true), (ReaderState{.Focusable = true}));
    EXPECT_EQ(readerState(children, steam, true), (ReaderState{.ReadOnly = true}));
    EXPECT_EQ(reportedFocus(children, true), refresh);
    EXPECT_EQ(reportedFocus(children, false), 0);
    EXPECT_EQ(defaultActionName(children, refresh), "Stlačiť");
    EXPECT_EQ(defaultActionName(children, steam), "");
    EXPECT_EQ(defaultAction(children, servers), (Action{K::ShowServers}));
    EXPECT_EQ(defaultAction(children, steam), Action{});
    EXPECT_EQ(defaultAction(children, 0), Action{});
    EXPECT_EQ(defaultAction(children, static_cast<int>(children.size()) + 1), Action{});
}

} // namespace
