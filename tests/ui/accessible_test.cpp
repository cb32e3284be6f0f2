// What a screen reader is told: the children of a view with their roles, names and rectangles,
// and which child a point or a focus names.
#include "draw_lines.h"

#include "ui/accessible.h"
#include "ui/focus.h"

namespace {

using namespace lines;
using K = ClickKind;

// Flattens the children to one string apiece, so a whole page compares as one list and a failure
// shows order, role and name together. A role other than PushButton prints as "text", and an
// expected list without "[focused]" also claims that no child has the focus.
std::vector<std::string> listing(const View& view) {
    std::vector<std::string> out;
    for (const AccessibleChild& c : accessibleChildren(view)) {
        out.push_back((c.Role == AccessibleRole::PushButton ? "button " : "text ") + c.Name +
                      (c.Focused ? " [focused]" : ""));
    }
    return out;
}

// Statuses that show every kind of row: online, offline, not yet asked, the CS2 server online.
ViewState mixed(Game game, Page page) {
    ViewState s{.SelectedGame = game, .ActivePage = page};
    // The CS16 figures expected below come from slots 0 and 3: 2 of 7 online, 10 + 3 = 13 players
    // of 32 + 16 = 48, ping (12 + 8) / 2 = 10 ms. The offline server's 40 must stay out of the
    // average, and slot 7, the CS2 server, out of the CS16 sums.
    s.Table[0] = online("de_dust2", 10, 32, 12);
    s.Table[1] = offline(40);
    s.Table[3] = online("awp_map", 3, 16, 8);
    s.Table[7] = online("de_mirage", 64, 64, 25);
    s.Paths.Steam = "C:\\Steam";
    s.Paths.CS16 = "C:\\Steam\\steamapps\\common\\Half-Life";
    s.Update.State = updateUpToDate;
    return s;
}

// These nine children open both CS16 lists below. Ids count from 1, so page content starts at id
// 10; a new or removed entry here also shifts the fixed ids in idsOfAFocusAndOfAPoint.
const std::vector<std::string> sidebarCS16 = {
    "text STEAM KLIENT PRIPRAVENÝ",
    "button Counter-Strike 1.6",
    "button Counter-Strike 2",
    "button PREHĽAD",
    "button HERNÉ SERVERY  ·  7",
    "button SLOVENČINA + TAB",
    "button KAVRIN WEB",
    "text CS 1.6 nainštalované",
    "button " + versionLabel(" · AKTUÁLNA VERZIA"),
};

// The first list is taken by value, so appending leaves the shared sidebarCS16 as it was for the
// next expectation.
std::vector<std::string> plus(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(AccessibleChildren, namesInReadingOrderPerPage) {
    EXPECT_EQ(listing(viewOf(mixed(gameCS16, pageOverview))),
              plus(sidebarCS16, {
                  "button SPUSTIŤ COUNTER-STRIKE 1.6",
                  "text SERVERY ONLINE, 2 / 7, LIVE A2S stav",
                  "text HRÁČI, 13 / 48, na Kavrin serveroch",
                  "text PRIEMERNÝ PING, 10 ms, iba online servery",
                  "text Kavrin Public, de_dust2, 10 / 32, 12 ms",
                  "button PRIPOJIŤ, Kavrin Public",
                  "text Kavrin Dust2 Only, offline",
                  "button PRIPOJIŤ, Kavrin Dust2 Only",
                  "text Kavrin DeathMatch, Kontrolujem…",
                  "button PRIPOJIŤ, Kavrin DeathMatch",
                  "text Kavrin AWP, awp_map, 3 / 16, 8 ms",
                  "button PRIPOJIŤ, Kavrin AWP",
                  "text ● Automatické obnovenie serverov je aktívne",
              }));
    EXPECT_EQ(listing(viewOf(mixed(gameCS16, pageTools))),
              plus(sidebarCS16, {
                  "button OPRAVIŤ TAB",
                  "button SKONTROLOVAŤ",
                  "button OTVORIŤ PRIEČINOK",
                  "button OTVORIŤ KAVRIN",
                  "text ● Automatické obnovenie serverov je aktívne",
              }));
    // The second set of texts in one view: empty paths change the Steam and game status lines, the
    // newer version changes the update button, and Refreshing changes the footer. The tools button
    // is gone because the game is CS2.
    ViewState cs2 = mixed(gameCS2, pageServers);
    cs2.Refreshing = true;
    cs2.Paths = {};
    cs2.Update.State = updateAvailable;
    cs2.Update.Manifest.LatestVersion = "1.9.0";
    EXPECT_EQ(listing(viewOf(cs2)), (std::vector<std::string>{
                  "text STEAM SA OTVORÍ PRI SPUSTENÍ",
                  "button Counter-Strike 1.6",
                  "button Counter-Strike 2",
                  "button PREHĽAD",
                  "button HERNÉ SERVERY  ·  1",
                  "button KAVRIN WEB",
                  "text CS2 nenájdené",
                  "button NOVÁ VERZIA v1.9.0",
                  "button OBNOVIŤ STAV SERVEROV",
                  "text Kavrin CS2 Casual, de_mirage, 64 / 64, 25 ms",
                  "button PRIPOJIŤ, Kavrin CS2 Casual",
                  "text ● Obnovujem LIVE stav serverov…",
              }));
}

// Buttons sit exactly on their click targets, content on the boxes the pages draw; the
// focused button is the view's.
TEST(AccessibleChildren, rectanglesAndFocusComeFromTheView) {
    View view = viewOf(mixed(gameCS16, pageServers));
    // Counted from 0: the seven sidebar buttons are 0 to 6 and the refresh button is 7.
    view.FocusIndex = 8; // the first row's PRIPOJIŤ
    std::vector<AccessibleChild> children = accessibleChildren(view);
    std::vector<ClickTarget> order = focusOrder(view);
    size_t buttons = 0;
    for (const AccessibleChild& c : children) {
        if (c.Role != AccessibleRole::PushButton) continue;
        // Matched by action, not by position, because the children also hold texts that the focus
        // order lacks.
        int at = focusIndex(order, c.Action);
        ASSERT_GE(at, 0) << c.Name;
        EXPECT_EQ(c.Area, order[static_cast<size_t>(at)].Area) << c.Name;
        EXPECT_EQ(c.Focused, at == 8) << c.Name;
        ++buttons;
    }
    // The loop proves that the buttons found are targets; the equal count shows that no target
    // lacks its button.
    EXPECT_EQ(buttons, order.size());
    // An id less one is the index in the vector. The check that follows stops both a missing
    // button (-1) and a button with nothing before it (0), since the text is read at row6 - 1.
    int row6 = accessibleChildId(children, {K::Connect, 6}) - 1;
    ASSERT_GT(row6, 0);
    EXPECT_EQ(children[static_cast<size_t>(row6) - 1].Area, rowBox(serverRowTop(6)))
        << "the row's text comes right before its button";
    EXPECT_EQ(children.front().Area, steamBox);
    EXPECT_EQ(children.back().Area, footerNotice);
}

TEST(AccessibleChildren, idsOfAFocusAndOfAPoint) {
    View view = viewOf(mixed(gameCS16, pageOverview));
    std::vector<AccessibleChild> children = accessibleChildren(view);
    struct Case {
        int X, Y;
        std::string Name; // empty: the client itself
    };
    const Case cases[] = {
        {1000, 490, "PRIPOJIŤ, Kavrin Public"},
        {500, 490, "Kavrin Public, de_dust2, 10 / 32, 12 ms"},
        {100, 200, "Counter-Strike 1.6"},
        {1000, 50, "STEAM KLIENT PRIPRAVENÝ"},
        {400, 370, "SERVERY ONLINE, 2 / 7, LIVE A2S stav"},
        {58, 50, ""},
        {600, 150, ""},
    };
    for (const Case& c : cases) {
        int id = accessibleChildAt(children, c.X, c.Y);
        // Id 0 is the client and has no entry in the vector, so it must be handled before
        // subtracting one.
        EXPECT_EQ(id == 0 ? "" : children[static_cast<size_t>(id) - 1].Name, c.Name)
            << c.X << ", " << c.Y;
    }
    EXPECT_EQ(accessibleChildId(children, {K::SelectCS16}), 2);
    // Nine sidebar children, the launch button (10), three statistics (11 to 13) and the first
    // row's text (14) come before it.
    EXPECT_EQ(accessibleChildId(children, {K::Connect, 0}), 15);
    EXPECT_EQ(accessibleChildId(children, {K::Refresh}), 0) << "not on the overview";
    EXPECT_EQ(accessibleChildId(children, {}), 0);
}

} // namespace
