// The element list: every view's elements as one table, and the hit test as one table of points.
#include <gtest/gtest.h>

#include "../../support/views.h"
#include "base/settings.h"
#include "ui/view/elements.h"

namespace {

using K = ActionKind;

// One element as a line: [hidden] role kind L T R B "label" [reads "name"] [-> action] [active]
// [focused]. The reads part appears where a reader hears more than is drawn.
std::string line(const Element& e) {
    static const char* kinds[] = {"steam", "link",    "card",    "menu",    "gamestatus",
                                  "update", "launch", "stat",    "row",     "connect",
                                  "refresh", "tool",  "footer",  "players"};
    static const char* actions[] = {"none",   "cs16",   "cs2",   "overview", "servers",
                                    "tools",  "web",    "update", "launch",  "connect",
                                    "refresh", "repair", "check", "folder",  "downloads"};
    const char* role = e.Role == ElementRole::Button ? "button"
                       : e.Role == ElementRole::Text ? "text"
                                                     : "mouse";
    std::string out = std::string(e.Shown ? "" : "hidden ") + role + " " +
                      kinds[static_cast<int>(e.Kind)] + " " + std::to_string(e.Area.Left) + " " +
                      std::to_string(e.Area.Top) + " " + std::to_string(e.Area.Right) + " " +
                      std::to_string(e.Area.Bottom) + " \"" + e.Label + "\"";
    if (e.Name != e.Label) out += " reads \"" + e.Name + "\"";
    if (e.Does.Kind != K::None) {
        out += std::string(" -> ") + actions[static_cast<int>(e.Does.Kind)];
        if (e.Does.Kind == K::Connect) out += std::to_string(e.Does.Index);
    }
    if (e.Active) out += " active";
    if (e.Focused) out += " focused";
    return out;
}

std::vector<std::string> lines(const View& view) {
    std::vector<std::string> out;
    for (const Element& e : elements(view)) out.push_back(line(e));
    return out;
}

using Lines = std::vector<std::string>;

Lines join(std::initializer_list<Lines> parts) {
    Lines out;
    for (const Lines& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The header and the sidebar: the same elements on every page, only their states differ.
struct Frame {
    bool SteamFound;
    Game Selected;
    Page Shown;
    bool GameFound;
    std::string Update;
};

Lines frame(const Frame& f) {
    const bool cs16 = f.Selected == gameCS16;
    auto active = [](bool on) { return on ? " active" : ""; };
    return {
        f.SteamFound ? "text steam 905 28 1148 76 \"STEAM KLIENT PRIPRAVENÝ\" active"
                     : "text steam 905 28 1148 76 \"STEAM SA OTVORÍ PRI SPUSTENÍ\"",
        "mouse link 88 8 330 82 \"KAVRIN WEB\" -> web",
        std::string("button card 31 166 279 226 \"Counter-Strike 1.6\" -> cs16") + active(cs16),
        std::string("button card 31 236 279 296 \"Counter-Strike 2\" -> cs2") + active(!cs16),
        std::string("button menu 31 344 279 387 \"PREHĽAD\" -> overview") +
            active(f.Shown == pageOverview),
        std::string("button menu 31 397 279 440 \"HERNÉ SERVERY  ·  ") + (cs16 ? "7" : "1") +
            "\" -> servers" + active(f.Shown == pageServers),
        std::string(cs16 ? "" : "hidden ") + "button menu 31 450 279 493 \"SLOVENČINA + TAB\" -> tools" +
            active(f.Shown == pageTools),
        "button menu 31 503 279 546 \"KAVRIN WEB\" -> web",
        std::string("text gamestatus 53 601 270 623 \"") +
            (cs16 ? (f.GameFound ? "CS 1.6 nainštalované" : "CS 1.6 nenájdené")
                  : (f.GameFound ? "CS2 nainštalované" : "CS2 nenájdené")) +
            "\"" + active(f.GameFound),
        "button update 31 687 279 721 \"" + f.Update + "\" -> update",
    };
}

const std::string idleFooter = "text footer 324 696 760 724 \"● Automatické obnovenie serverov je aktívne\"";
const std::string version = std::string("v") + appVersion;

// Every element of every kind of view, in reading order: which are shown, where, what they say
// and do. Each decision of the window (the rows a page shows, the tools page for
// Counter-Strike 1.6 only, the status texts) is written in this one table.
TEST(Elements, ofEveryViewInReadingOrder) {
    ViewState cs16 = mixed(gameCS16, pageOverview);
    cs16.Paths = {"C:\\Steam", "C:\\Steam\\steamapps\\common\\Half-Life", ""};
    cs16.Update.State = updateUpToDate;
    const Frame cs16Frame{true, gameCS16, pageOverview, true, version + " · AKTUÁLNA VERZIA"};
    const Lines cs16Rows = {
        "text row 324 464 1138 516 \"Kavrin Public\" reads \"Kavrin Public, de_dust2, 10 / 32, 12 ms\"",
        "button connect 968 471 1122 509 \"PRIPOJIŤ\" reads \"PRIPOJIŤ, Kavrin Public\" -> connect0",
        "text row 324 520 1138 572 \"Kavrin Dust2 Only\" reads \"Kavrin Dust2 Only, offline\"",
        "button connect 968 527 1122 565 \"PRIPOJIŤ\" reads \"PRIPOJIŤ, Kavrin Dust2 Only\" -> connect1",
        "text row 324 576 1138 628 \"Kavrin DeathMatch\" reads \"Kavrin DeathMatch, Kontrolujem…\"",
        "button connect 968 583 1122 621 \"PRIPOJIŤ\" reads \"PRIPOJIŤ, Kavrin DeathMatch\" -> connect2",
        "text row 324 632 1138 684 \"Kavrin AWP\" reads \"Kavrin AWP, awp_map, 3 / 16, 8 ms\"",
        "button connect 968 639 1122 677 \"PRIPOJIŤ\" reads \"PRIPOJIŤ, Kavrin AWP\" -> connect3",
        // past the quick-connect limit: in the list, not shown
        "hidden text row 324 688 1138 740 \"Kavrin JailBreak\" reads \"Kavrin JailBreak, Kontrolujem…\"",
        "hidden button connect 968 695 1122 733 \"PRIPOJIŤ\" reads \"PRIPOJIŤ, Kavrin JailBreak\" -> connect4",
        "hidden text row 324 744 1138 796 \"Kavrin Knife\" reads \"Kavrin Knife, Kontrolujem…\"",
        "hidden button connect 968 751 1122 789 \"PRIPOJIŤ\" reads \"PRIPOJIŤ, Kavrin Knife\" -> connect5",
        "hidden text row 324 800 1138 852 \"Kavrin Surf\" reads \"Kavrin Surf, Kontrolujem…\"",
        "hidden button connect 968 807 1122 845 \"PRIPOJIŤ\" reads \"PRIPOJIŤ, Kavrin Surf\" -> connect6",
    };
    EXPECT_EQ(lines(viewOf(cs16)), join({frame(cs16Frame), {
        "button launch 866 247 1118 300 \"SPUSTIŤ COUNTER-STRIKE 1.6\" -> launch",
        "text stat 324 334 581 410 \"2 / 7\" reads \"SERVERY ONLINE, 2 / 7, LIVE A2S stav\"",
        "text stat 594 334 851 410 \"13 / 48\" reads \"HRÁČI, 13 / 48, na Kavrin serveroch\"",
        "text stat 864 334 1121 410 \"10 ms\" reads \"PRIEMERNÝ PING, 10 ms, iba online servery\""},
        cs16Rows, {idleFooter}}));

    cs16.ActivePage = pageServers;
    cs16.Focus = {K::Connect, 4};
    Frame servers = cs16Frame;
    servers.Shown = pageServers;
    EXPECT_EQ(lines(viewOf(cs16)), join({frame(servers), {
        "button refresh 930 143 1138 184 \"OBNOVIŤ STAV SERVEROV\" -> refresh",
        "text row 324 236 1138 288 \"Kavrin Public\" reads \"Kavrin Public, de_dust2, 10 / 32, 12 ms\"",
        "button connect 968 243 1122 281 \"PRIPOJIŤ\" reads \"PRIPOJIŤ, Kavrin Public\" -> connect0",
        "text row 324 298 1138 350 \"Kavrin Dust2 Only\" reads \"Kavrin Dust2 Only, offline\"",
        "button connect 968 305 1122 343 \"PRIPOJIŤ\" reads \"PRIPOJIŤ, Kavrin Dust2 Only\" -> connect1",
        "text row 324 360 1138 412 \"Kavrin DeathMatch\" reads \"Kavrin DeathMatch, Kontrolujem…\"",
        "button connect 968 367 1122 405 \"PRIPOJIŤ\" reads \"PRIPOJIŤ, Kavrin DeathMatch\" -> connect2",
        "text row 324 422 1138 474 \"Kavrin AWP\" reads \"Kavrin AWP, awp_map, 3 / 16, 8 ms\"",
        "button connect 968 429 1122 467 \"PRIPOJIŤ\" reads \"PRIPOJIŤ, Kavrin AWP\" -> connect3",
        "text row 324 484 1138 536 \"Kavrin JailBreak\" reads \"Kavrin JailBreak, Kontrolujem…\"",
        "button connect 968 491 1122 529 \"PRIPOJIŤ\" reads \"PRIPOJIŤ, Kavrin JailBreak\" -> connect4 focused",
        "text row 324 546 1138 598 \"Kavrin Knife\" reads \"Kavrin Knife, Kontrolujem…\"",
        "button connect 968 553 1122 591 \"PRIPOJIŤ\" reads \"PRIPOJIŤ, Kavrin Knife\" -> connect5",
        "text row 324 608 1138 660 \"Kavrin Surf\" reads \"Kavrin Surf, Kontrolujem…\"",
        "button connect 968 615 1122 653 \"PRIPOJIŤ\" reads \"PRIPOJIŤ, Kavrin Surf\" -> connect6",
        idleFooter}}));

    cs16.ActivePage = pageTools;
    cs16.Focus = {K::Launch}; // not on this page: nothing is focused
    Frame tools = cs16Frame;
    tools.Shown = pageTools;
    EXPECT_EQ(lines(viewOf(cs16)), join({frame(tools), {
        "button tool 858 261 1118 305 \"OPRAVIŤ TAB\" -> repair",
        "button tool 858 361 1118 405 \"SKONTROLOVAŤ\" -> check",
        "button tool 858 461 1118 505 \"OTVORIŤ PRIEČINOK\" -> folder",
        "button tool 858 561 1118 605 \"OTVORIŤ KAVRIN\" -> downloads",
        idleFooter}}));

    // Counter-Strike 2: one server, no tools page (asking for it shows the overview), nothing
    // found, a refresh running and a newer version announced.
    ViewState cs2 = mixed(gameCS2, pageTools);
    cs2.Refreshing = true;
    cs2.Update = {updateAvailable, UpdateManifest{}};
    cs2.Update.Manifest.LatestVersion = "1.9.0";
    const Frame cs2Frame{false, gameCS2, pageOverview, false, "NOVÁ VERZIA v1.9.0"};
    const std::string cs2Row =
        "text row 324 464 1138 516 \"Kavrin CS2 Casual\" reads \"Kavrin CS2 Casual, de_mirage, 64 / 64, 25 ms\"";
    const std::string busyFooter =
        "text footer 324 696 760 724 \"● Obnovujem LIVE stav serverov…\" active";
    EXPECT_EQ(lines(viewOf(cs2)), join({frame(cs2Frame), {
        "button launch 866 247 1118 300 \"SPUSTIŤ COUNTER-STRIKE 2\" -> launch",
        "text stat 324 334 581 410 \"1 / 1\" reads \"SERVERY ONLINE, 1 / 1, LIVE A2S stav\"",
        "text stat 594 334 851 410 \"64 / 64\" reads \"HRÁČI, 64 / 64, na Kavrin serveroch\"",
        "text stat 864 334 1121 410 \"25 ms\" reads \"PRIEMERNÝ PING, 25 ms, iba online servery\"",
        cs2Row,
        "button connect 968 471 1122 509 \"PRIPOJIŤ\" reads \"PRIPOJIŤ, Kavrin CS2 Casual\" -> connect7",
        busyFooter}}));

    cs2.ActivePage = pageServers;
    cs2.Focus = {K::ShowTools}; // hidden for Counter-Strike 2: nothing is focused
    Frame cs2Servers = cs2Frame;
    cs2Servers.Shown = pageServers;
    EXPECT_EQ(lines(viewOf(cs2)), join({frame(cs2Servers), {
        "button refresh 930 143 1138 184 \"OBNOVIŤ STAV SERVEROV\" -> refresh",
        "text row 324 236 1138 288 \"Kavrin CS2 Casual\" reads \"Kavrin CS2 Casual, de_mirage, 64 / 64, 25 ms\"",
        "button connect 968 243 1122 281 \"PRIPOJIŤ\" reads \"PRIPOJIŤ, Kavrin CS2 Casual\" -> connect7",
        busyFooter}}));
}

// What a click, a key and a reader may act on: shown buttons only.
TEST(Elements, onlyShownButtonsAreActedOn) {
    const Elements cs2 = elements(viewOf({.SelectedGame = gameCS2}));
    EXPECT_TRUE(isShownButton(cs2, {K::SelectCS16}));
    EXPECT_FALSE(isShownButton(cs2, {K::ShowTools})) << "hidden for Counter-Strike 2";
    EXPECT_FALSE(isShownButton(cs2, {K::Refresh})) << "not on the overview";
    EXPECT_FALSE(isShownButton(cs2, {K::Connect, 0})) << "another game's row";
    EXPECT_TRUE(isShownButton(cs2, {K::Connect, 7}));
    const Elements cs16 = elements(viewOf({}));
    EXPECT_FALSE(isShownButton(cs16, {K::Connect, 4})) << "past the quick-connect limit";
    EXPECT_TRUE(isShownButton(cs16, {K::OpenSite})) << "the menu's KAVRIN WEB";
    EXPECT_FALSE(isShownButton(cs16, {K::None}));
}


struct HitCase {
    Game Selected;
    Page Shown;
    int X;
    int Y;
    ActionKind Kind;
    int64_t Index; // catalogue position for Connect, else -1
    const char* What;
};

const HitCase hitCases[] = {
    // game cards: inclusive corners, one pixel outside, the gap between them
    {cs16, ov, 31, 166, K::SelectCS16, -1, "CS16 card top-left corner"},
    {cs16, ov, 279, 166, K::SelectCS16, -1, "CS16 card right edge"},
    {cs16, ov, 279, 226, K::SelectCS16, -1, "CS16 card bottom-right corner"},
    {cs16, ov, 280, 166, K::None, -1, "right of CS16 card"},
    {cs16, ov, 31, 165, K::None, -1, "above CS16 card"},
    {cs16, ov, 30, 200, K::None, -1, "left of CS16 card"},
    {cs16, ov, 100, 227, K::None, -1, "gap between cards, first row"},
    {cs16, ov, 100, 235, K::None, -1, "gap between cards, last row"},
    {cs2, ov, 31, 236, K::SelectCS2, -1, "CS2 card corner"},
    {cs16, sv, 279, 296, K::SelectCS2, -1, "CS2 card from servers page"},
    {cs16, tl, 100, 250, K::SelectCS2, -1, "CS2 card from tools page"},
    {cs16, ov, 100, 297, K::None, -1, "below CS2 card"},
    // menu
    {cs16, sv, 31, 344, K::ShowOverview, -1, "overview button corner"},
    {cs16, ov, 279, 387, K::ShowOverview, -1, "overview button far corner"},
    {cs16, ov, 100, 388, K::None, -1, "between overview and servers buttons"},
    {cs16, ov, 100, 396, K::None, -1, "just above servers button"},
    {cs16, ov, 100, 397, K::ShowServers, -1, "servers button"},
    {cs2, ov, 279, 440, K::ShowServers, -1, "servers button with CS2"},
    {cs16, ov, 31, 450, K::ShowTools, -1, "tools button corner"},
    {cs16, ov, 279, 493, K::ShowTools, -1, "tools button far corner"},
    {cs16, ov, 100, 470, K::ShowTools, -1, "tools button"},
    {cs2, ov, 100, 470, K::None, -1, "tools button not drawn for CS2"},
    {cs16, ov, 100, 494, K::None, -1, "below tools button"},
    {cs16, ov, 31, 503, K::OpenSite, -1, "web button"},
    {cs2, sv, 279, 546, K::OpenSite, -1, "web button far corner"},
    {cs16, ov, 100, 547, K::None, -1, "below web button"},
    // header link; the logo and the sub-title's tail do not react
    {cs16, ov, 200, 30, K::OpenSite, -1, "header title"},
    {cs16, ov, 88, 8, K::OpenSite, -1, "header link corner"},
    {cs16, ov, 330, 82, K::OpenSite, -1, "header link far corner"},
    {cs16, ov, 87, 50, K::None, -1, "left of header link"},
    {cs16, ov, 58, 50, K::None, -1, "crosshair logo"},
    {cs16, ov, 331, 60, K::None, -1, "sub-title right of x 330"},
    {cs16, ov, 200, 83, K::None, -1, "below header link"},
    {cs16, ov, 1000, 50, K::None, -1, "Steam status box"},
    // update button
    {cs16, ov, 31, 687, K::UpdateClick, -1, "update button corner"},
    {cs2, tl, 279, 721, K::UpdateClick, -1, "update button far corner"},
    {cs16, ov, 100, 686, K::None, -1, "above update button"},
    {cs16, ov, 100, 722, K::None, -1, "below update button"},
    {cs16, ov, 100, 611, K::None, -1, "game status line"},
    {cs16, ov, 500, 710, K::None, -1, "footer"},
    // launch button, overview only
    {cs16, ov, 866, 247, K::Launch, -1, "launch corner"},
    {cs2, ov, 1118, 300, K::Launch, -1, "launch far corner"},
    {cs16, ov, 865, 270, K::None, -1, "left of launch"},
    {cs16, ov, 900, 301, K::None, -1, "below launch"},
    {cs16, sv, 900, 270, K::None, -1, "launch spot on servers page"},
    {cs16, ov, 400, 370, K::None, -1, "statistics card"},
    // quick-connect rows: CS16 four rows, CS2 one
    {cs16, ov, 968, 471, K::Connect, 0, "quick row 0 corner"},
    {cs16, ov, 1122, 509, K::Connect, 0, "quick row 0 far corner"},
    {cs16, ov, 1000, 510, K::None, -1, "between quick rows 0 and 1, first"},
    {cs16, ov, 1000, 526, K::None, -1, "between quick rows 0 and 1, last"},
    {cs16, ov, 1000, 527, K::Connect, 1, "quick row 1 top"},
    {cs16, ov, 1000, 565, K::Connect, 1, "quick row 1 bottom"},
    {cs16, ov, 1000, 583, K::Connect, 2, "quick row 2 top"},
    {cs16, ov, 1000, 621, K::Connect, 2, "quick row 2 bottom"},
    {cs16, ov, 1000, 639, K::Connect, 3, "quick row 3 top"},
    {cs16, ov, 1000, 677, K::Connect, 3, "quick row 3 bottom"},
    {cs16, ov, 1000, 695, K::None, -1, "quick row 4 beyond the limit"},
    {cs16, ov, 967, 480, K::None, -1, "left of connect button"},
    {cs16, ov, 1123, 480, K::None, -1, "right of connect button"},
    {cs16, ov, 500, 480, K::None, -1, "quick row body"},
    {cs2, ov, 1000, 471, K::Connect, 7, "CS2 quick row top"},
    {cs2, ov, 1000, 509, K::Connect, 7, "CS2 quick row bottom"},
    {cs2, ov, 1000, 527, K::None, -1, "CS2 quick row 1 beyond the limit"},
    {cs2, ov, 1000, 560, K::None, -1, "CS2 information card"},
    // refresh button, servers page only
    {cs16, sv, 930, 143, K::Refresh, -1, "refresh corner"},
    {cs16, sv, 1138, 184, K::Refresh, -1, "refresh far corner"},
    {cs2, sv, 1000, 160, K::Refresh, -1, "refresh with CS2"},
    {cs16, sv, 1139, 150, K::None, -1, "right of refresh"},
    {cs16, sv, 1000, 142, K::None, -1, "above refresh"},
    {cs16, sv, 1000, 185, K::None, -1, "below refresh"},
    {cs16, ov, 1000, 160, K::None, -1, "refresh spot on overview"},
    {cs16, sv, 400, 215, K::None, -1, "column headings"},
    // server rows: every row of the game
    {cs16, sv, 968, 243, K::Connect, 0, "server row 0 corner"},
    {cs16, sv, 1122, 281, K::Connect, 0, "server row 0 far corner"},
    {cs16, sv, 1000, 282, K::None, -1, "between server rows 0 and 1"},
    {cs16, sv, 1000, 304, K::None, -1, "just above server row 1 button"},
    {cs16, sv, 1000, 305, K::Connect, 1, "server row 1"},
    {cs16, sv, 1000, 400, K::Connect, 2, "server row 2"},
    {cs16, sv, 1000, 429, K::Connect, 3, "server row 3"},
    {cs16, sv, 1000, 471, K::None, -1, "quick row 0 spot on servers page"},
    {cs16, sv, 1000, 500, K::Connect, 4, "server row 4"},
    {cs16, sv, 1000, 553, K::Connect, 5, "server row 5"},
    {cs16, sv, 1000, 615, K::Connect, 6, "server row 6 top"},
    {cs16, sv, 1000, 653, K::Connect, 6, "server row 6 bottom"},
    {cs16, sv, 1000, 654, K::None, -1, "below the last server row"},
    {cs16, sv, 1000, 677, K::None, -1, "server row 7 does not exist"},
    {cs16, sv, 500, 260, K::None, -1, "server row body"},
    {cs2, sv, 1000, 243, K::Connect, 7, "CS2 server row top"},
    {cs2, sv, 1000, 281, K::Connect, 7, "CS2 server row bottom"},
    {cs2, sv, 1000, 305, K::None, -1, "CS2 has no second row"},
    {cs2, sv, 1000, 370, K::None, -1, "CS2 information card"},
    // tool buttons: tools page with CS16 only
    {cs16, tl, 858, 261, K::RepairTAB, -1, "repair corner"},
    {cs16, tl, 1118, 305, K::RepairTAB, -1, "repair far corner"},
    {cs16, tl, 900, 306, K::None, -1, "between repair and check"},
    {cs16, tl, 900, 360, K::None, -1, "just above check"},
    {cs16, tl, 900, 380, K::CheckClient, -1, "check"},
    {cs16, tl, 857, 380, K::None, -1, "left of check"},
    {cs16, tl, 1119, 380, K::None, -1, "right of check"},
    {cs16, tl, 858, 461, K::OpenFolder, -1, "folder corner"},
    {cs16, tl, 1118, 505, K::OpenFolder, -1, "folder far corner"},
    {cs16, tl, 900, 561, K::OpenDownloads, -1, "downloads top"},
    {cs16, tl, 1118, 605, K::OpenDownloads, -1, "downloads far corner"},
    {cs16, tl, 900, 606, K::None, -1, "below downloads"},
    {cs16, tl, 500, 380, K::None, -1, "tool card body"},
    {cs16, ov, 900, 380, K::None, -1, "check spot on overview"},
    {cs16, sv, 900, 380, K::None, -1, "check spot on servers page"},
    {cs2, tl, 900, 380, K::None, -1, "tool buttons need CS16"},
    {cs16, tl, 1000, 540, K::None, -1, "quick row 1 spot on tools page"},
    // outside the window
    {cs16, ov, -1, -1, K::None, -1, "negative both"},
    {cs16, ov, -100, 200, K::None, -1, "negative x at card height"},
    {cs16, ov, 100, -5, K::None, -1, "negative y"},
    {cs16, sv, -32768, -32768, K::None, -1, "most negative 16-bit point"},
    {cs16, ov, 1181, 761, K::None, -1, "beyond the client area"},
};

TEST(HitTest, everyEdgeOfTheClickTable) {
    for (const HitCase& c : hitCases) {
        Action got = hitTest(c.X, c.Y, viewOf({.SelectedGame = c.Selected, .ActivePage = c.Shown}));
        EXPECT_EQ(got, (Action{c.Kind, c.Index}))
            << c.What << " at (" << c.X << ", " << c.Y << ") game " << static_cast<int>(c.Selected)
            << " page " << static_cast<int>(c.Shown) << ": got kind " << static_cast<int>(got.Kind)
            << " index " << got.Index;
    }
}

} // namespace
