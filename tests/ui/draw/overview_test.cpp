// The overview page for both games and for the states of the status table.
#include "draw_lines.h"

namespace {

using namespace lines;

// The four lines of one figure card whose left edge is x: the box, then label, value and note from
// top to bottom, each text starting 16 inside the box. Only x and the three texts differ between
// cards.
Lines statCard(int x, const std::string& label, const std::string& value,
               const std::string& note) {
    return {"box " + rect(x, 334, x + 257, 410) + " r13 panel/border",
            "text " + rect(x + 16, 343, x + 240, 364) + " label muted 36 " + label,
            "text " + rect(x + 16, 365, x + 240, 390) + " heading text 32804 " + value,
            "text " + rect(x + 16, 391, x + 240, 406) + " small muted 36 " + note};
}

// The cards stand 270 apart and are 257 wide, which leaves a gap of 13: the first ends at 581 and
// the second starts at 594. Labels and notes are the same for both games, so a test passes just
// the three values.
Lines statCards(const std::string& servers, const std::string& players,
                const std::string& ping) {
    return join({statCard(324, "SERVERY ONLINE", servers, "LIVE A2S stav"),
                 statCard(594, "HRÁČI", players, "na Kavrin serveroch"),
                 statCard(864, "PRIEMERNÝ PING", ping, "iba online servery")});
}

// What the page draws above the figure cards for Counter-Strike 1.6. Neighbouring string literals
// with no comma between them form one drawn line, so a comma added or lost there changes the
// number of lines, which the last test uses to find the cards.
const Lines headingCS16 = join({
    {"text 324 132 650 156 label blue 36 PREHĽAD"},
    gameIcon(324, 156, 368, 200, "cs16", true, "blue"),
    {"text 382 154 800 190 heading text 36 Counter-Strike 1.6",
     "text 382 188 1128 216 body muted 32804 Slovenský klient, Kavrin TAB a sedem LIVE "
     "komunitných serverov.",
     "box 324 229 1138 318 r16 panel/border", "box 342 246 478 300 r12 cardHi/blue",
     "text 342 246 478 300 label text 37 STEAM APP 10",
     "text 500 246 800 270 bodyBold text 36 Oficiálny Steam klient",
     "text 500 270 830 297 small muted 32804 Launcher iba odovzdá spustenie Steamu. Neupravuje "
     "VAC ani herné DLL."},
    button(866, 247, 1118, 300, "SPUSTIŤ COUNTER-STRIKE 1.6", true, "blue"),
});

// Same places and order as headingCS16; the icon, the accent colour, the title, the description,
// the app number and the button's text are what changes with the game.
const Lines headingCS2 = join({
    {"text 324 132 650 156 label orange 36 PREHĽAD"},
    gameIcon(324, 156, 368, 200, "cs2", true, "orange"),
    {"text 382 154 800 190 heading text 36 Counter-Strike 2",
     "text 382 188 1128 216 body muted 32804 Moderný Counter-Strike cez Steam a samostatná "
     "Kavrin CS2 serverová vetva.",
     "box 324 229 1138 318 r16 panel/border", "box 342 246 478 300 r12 cardHi/orange",
     "text 342 246 478 300 label text 37 STEAM APP 730",
     "text 500 246 800 270 bodyBold text 36 Oficiálny Steam klient",
     "text 500 270 830 297 small muted 32804 Launcher iba odovzdá spustenie Steamu. Neupravuje "
     "VAC ani herné DLL."},
    button(866, 247, 1118, 300, "SPUSTIŤ COUNTER-STRIKE 2", true, "orange"),
});

// Drawn on the Counter-Strike 2 page only. Its single row leaves the places below free, and the
// card covers part of the space that the rows at 520 and 576 take on the other page.
const Lines overviewInfoCardCS2 = {
    "box 324 535 1138 622 r13 panel/border",
    "text 344 548 1100 575 bodyBold text 36 CS2 VETVA JE PRIPRAVENÁ NA ROZŠÍRENIE",
    "text 344 575 1100 605 small muted 32804 Ďalšie CS2 servery sa budú zobrazovať v tejto "
    "kategórii bez miešania s Counter-Strike 1.6.",
};

using OverviewTest = DrawTest;

// Seven servers count in the first card, yet only the first four get a row, 56 apart. With none
// online the player card shows 0 of 0 and the ping card a dash instead of a number.
TEST_F(OverviewTest, cs16BeforeTheFirstRefresh) {
    drawPageOf(viewOf({}));
    expectLines(take(),
                join({headingCS16, statCards("0 / 7", "0 / 0", "—"),
                      {"text 324 432 700 458 label blue 36 RÝCHLE PRIPOJENIE"},
                      compactRow(464, 0, "orange", "Kontrolujem stav…"),
                      compactRow(520, 1, "orange", "Kontrolujem stav…"),
                      compactRow(576, 2, "orange", "Kontrolujem stav…"),
                      compactRow(632, 3, "orange", "Kontrolujem stav…"), footerIdle}));
}

// The 7 given to compactRow is the server's index in the whole table, not its place on the page:
// the game's only server follows the seven of Counter-Strike 1.6.
TEST_F(OverviewTest, cs2BeforeTheFirstRefreshShowsOneRowAndTheInformationCard) {
    drawPageOf(viewOf({.SelectedGame = gameCS2}));
    expectLines(take(), join({headingCS2, statCards("0 / 1", "0 / 0", "—"),
                              {"text 324 432 700 458 label orange 36 RÝCHLE PRIPOJENIE"},
                              compactRow(464, 7, "orange", "Kontrolujem stav…"), overviewInfoCardCS2,
                              footerIdle}));
}

TEST_F(OverviewTest, cs16WithOnlineOfflineAndUnqueriedServers) {
    // Entries are in server order. The first four cover the row's looks: online, offline, not
    // asked yet, and online without a map name. Entries 4 to 6 have no row here and show up in the
    // figures alone.
    std::vector<ServerStatus> table = {
        online("de_dust2", 12, 32, 10),
        offline(40), // a reply that failed to parse: its ping counts nowhere
        ServerStatus{},
        online("—", 0, 20, 11), // reported an empty map
        online("awp_india", 5, 10, 30),
        offline(),
        online("surf_ski_2", 1, 16, 50),
        online("de_mirage", 9, 10, 1), // Counter-Strike 2: not in the CS16 figures
    };
    // A stray entry would change the cards: with the offline server's 40 the ping would be 141 /
    // 5, shown as 28, and with the Counter-Strike 2 server the players would be 27 / 88. The
    // running refresh changes the footer, while the rows keep showing the statuses in the table.
    drawPageOf(viewOf({.Refreshing = true, .Table = table}));
    // Online 4 of 7; players 12+0+5+1 of 32+20+10+16; ping (10+11+30+50)/4 = 25.25 → 25.
    expectLines(take(),
                join({headingCS16, statCards("4 / 7", "18 / 78", "25 ms"),
                      {"text 324 432 700 458 label blue 36 RÝCHLE PRIPOJENIE"},
                      compactRow(464, 0, "green", isolated("de_dust2") + " · 12/32 hráčov · 10 ms"),
                      compactRow(520, 1, "red", "Server je momentálne offline"),
                      compactRow(576, 2, "orange", "Kontrolujem stav…"),
                      compactRow(632, 3, "green", isolated("—") + " · 0/20 hráčov · 11 ms"),
                      {"text 324 696 760 724 small orange 36 ● Obnovujem LIVE stav serverov…",
                       "text 760 696 1138 724 small muted 38 Tolvane Dev Team · kavrin"}}));
}

// The counterpart of the test above for the other game. If server 0 were counted too, the cards
// would read 39 / 42 players and 3 ms, the mean of 5 and 1.
TEST_F(OverviewTest, cs2OnlineFiguresAndCompactLine) {
    std::vector<ServerStatus> table(servers.size());
    table[0] = online("de_dust2", 30, 32, 5); // Counter-Strike 1.6: not counted here
    table[7] = online("de_mirage", 9, 10, 1);
    drawPageOf(viewOf({.SelectedGame = gameCS2, .Table = table}));
    expectLines(take(), join({headingCS2, statCards("1 / 1", "9 / 10", "1 ms"),
                              {"text 324 432 700 458 label orange 36 RÝCHLE PRIPOJENIE"},
                              compactRow(464, 7, "green", isolated("de_mirage") + " · 9/10 hráčov · 1 ms"),
                              overviewInfoCardCS2, footerIdle}));
}

// Every server is offline but carries a ping of 80, so an average taken over stored pings would
// show 80 ms. The card must show the dash, as it does before the first refresh.
TEST_F(OverviewTest, noServerOnlineShowsNoPingWhateverTheStoredPings) {
    drawPageOf(viewOf({.Table = std::vector<ServerStatus>(servers.size(), offline(80))}));
    Lines drawn = take();
    // The heading is drawn first and the cards right after it, so they are the 12 lines, three
    // cards of four, that follow the heading's. The rows and the footer are left out of the
    // comparison.
    Lines cards(drawn.begin() + static_cast<long>(headingCS16.size()),
                drawn.begin() + static_cast<long>(headingCS16.size() + 12));
    expectLines(cards, statCards("0 / 7", "0 / 0", "—"));
}

} // namespace
