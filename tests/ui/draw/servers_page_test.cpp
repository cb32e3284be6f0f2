// The servers page and the detailed and compact server rows.
#include "draw_lines.h"

namespace {

using namespace lines;

Lines headings(const std::string& accent, const std::string& title) {
    return join({{"text 324 132 600 156 label " + accent + " 36 KAVRIN LIVE",
                  "text 324 154 840 190 heading text 36 " + title},
                 button(930, 143, 1138, 184, "OBNOVIŤ STAV SERVEROV", false, ""),
                 {"text 344 205 590 229 label muted 36 SERVER",
                  "text 648 205 750 229 label muted 36 MAPA",
                  "text 780 205 842 229 label muted 36 HRÁČI",
                  "text 862 205 916 229 label muted 36 PING"}});
}

const Lines serversInfoCardCS2 = {
    "box 324 320 1138 408 r13 panel/border",
    "text 344 334 1100 360 bodyBold text 36 SAMOSTATNÁ CS2 KATEGÓRIA",
    "text 344 361 1100 393 small muted 32804 CS2 už nie je iba tlačidlo pri CS 1.6. Má vlastný "
    "prehľad, vlastné servery a vlastné rozšírenia.",
};

Lines checkingRow(int top, int64_t index) {
    return detailedRow(top, index, "orange", "Kontrolujem…", "—", "—");
}

using ServersPageTest = DrawTest;

TEST_F(ServersPageTest, cs16BeforeTheFirstRefreshShowsSevenCheckingRows) {
    drawPageOf(viewOf({.ActivePage = pageServers}));
    expectLines(take(), join({headings("blue", "Counter-Strike 1.6 · Herné servery"),
                              checkingRow(236, 0), checkingRow(298, 1), checkingRow(360, 2),
                              checkingRow(422, 3), checkingRow(484, 4), checkingRow(546, 5),
                              checkingRow(608, 6), footerIdle}));
}

TEST_F(ServersPageTest, cs2ShowsOneRowAndTheInformationCard) {
    std::vector<ServerStatus> table(servers.size());
    table[7] = offline(35);
    drawPageOf(viewOf({.SelectedGame = gameCS2, .ActivePage = pageServers, .Table = table}));
    expectLines(take(), join({headings("orange", "Counter-Strike 2 · Herné servery"),
                              detailedRow(236, 7, "red", "offline", "—", "—"), serversInfoCardCS2,
                              footerIdle}));
}

TEST_F(ServersPageTest, detailedRowsForEachKindOfStatus) {
    const std::string longMap = "de_a_very_long_community_map_name_that_cannot_fit_v2_final";
    std::vector<ServerStatus> table = {
        online("de_dust2", 12, 32, 10),
        offline(40),
        ServerStatus{},
        online("—", 0, 20, 11), // reported an empty map
        online(longMap, 255, 255, 999),
        offline(),
        online("cs_office & co", 1, 16, 50), // "&" is drawn as is, not as a mnemonic
        online("de_mirage", 9, 10, 1),
    };
    drawPageOf(viewOf({.ActivePage = pageServers, .Table = table}));
    expectLines(take(), join({headings("blue", "Counter-Strike 1.6 · Herné servery"),
                              detailedRow(236, 0, "green", "de_dust2", "12 / 32", "10 ms"),
                              detailedRow(298, 1, "red", "offline", "—", "—"),
                              detailedRow(360, 2, "orange", "Kontrolujem…", "—", "—"),
                              detailedRow(422, 3, "green", "—", "0 / 20", "11 ms"),
                              // the whole map is handed over: format 32804 cuts it at x 760
                              detailedRow(484, 4, "green", longMap, "255 / 255", "999 ms"),
                              detailedRow(546, 5, "red", "offline", "—", "—"),
                              detailedRow(608, 6, "green", "cs_office & co", "1 / 16", "50 ms"),
                              footerIdle}));
}

// The connect button is coloured by the server's own game: a row draws nothing of the selected
// game (both pages show only the selected game's rows).
TEST_F(ServersPageTest, connectButtonFollowsTheServersGame) {
    struct Case {
        Game Selected;
        Page Shown;
        int RowTop; // the first row's
        const char* Accent;
    } cases[] = {
        {gameCS2, pageServers, 236, "orange"},
        {gameCS2, pageOverview, 464, "orange"},
        {gameCS16, pageServers, 236, "blue"},
        {gameCS16, pageOverview, 464, "blue"},
    };
    for (const Case& c : cases) {
        View view = viewOf({.SelectedGame = c.Selected, .ActivePage = c.Shown});
        drawRowsOf(view);
        const Lines expected = button(968, c.RowTop + 7, 1122, c.RowTop + 45, "PRIPOJIŤ", true,
                                      c.Accent);
        Lines drawn = take();
        auto box = std::find(drawn.begin(), drawn.end(), expected[0]);
        ASSERT_TRUE(box != drawn.end() && box + 1 != drawn.end()) << expected[0];
        EXPECT_EQ(box[1], expected[1]);
    }
}

// The compact layout: no space around the slash, and a status line instead of the columns.
TEST_F(ServersPageTest, compactRowLinesPerStatus) {
    struct Case {
        ServerStatus Status;
        const char* Dot;
        std::string Line;
    } cases[] = {
        {ServerStatus{}, "orange", "Kontrolujem stav…"},
        {offline(12), "red", "Server je momentálne offline"},
        {online("de_inferno", 7, 12, 23), "green", isolated("de_inferno") + " · 7/12 hráčov · 23 ms"},
        {online("—", 0, 32, 4), "green", isolated("—") + " · 0/32 hráčov · 4 ms"},
    };
    for (const Case& c : cases) {
        ViewState state;
        state.Table[2] = c.Status;
        View view = viewOf(state);
        drawRowsOf(view);
        Lines drawn = take();
        const Lines expected = compactRow(576, 2, c.Dot, c.Line); // the third quick row
        ASSERT_GE(drawn.size(), 3 * expected.size());
        expectLines(Lines(drawn.begin() + static_cast<long>(2 * expected.size()),
                          drawn.begin() + static_cast<long>(3 * expected.size())),
                    expected);
    }
}

} // namespace
