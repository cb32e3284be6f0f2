// The element list: every view's elements as one table, and the hit test as one table of points.
#include <gtest/gtest.h>

#include "../../support/views.h"
#include "base/settings.h"
#include "ui/view/elements.h"

namespace {

using K = ActionKind;

// One element as a line: [hidden] role kind L T R B "its lines, joined by |" [-> action]
// [active] [focused] [its mark]; a line of outside text in {braces}.
std::string line(const Element& e) {
    static const char* kinds[] = {"band",    "brand",   "link",  "steam",      "panel",  "plain",
                                  "card",    "menu",    "gamestatus", "update", "heading", "launchpanel",
                                  "launch",  "stat",    "row",   "connect",    "refresh", "info",
                                  "toolcard", "tool",   "footer", "players"};
    static const char* actions[] = {"none",   "cs16",   "cs2",   "overview", "servers",
                                    "tools",  "web",    "update", "launch",  "connect",
                                    "refresh", "repair", "check", "folder",  "downloads",
                                    "cancelwait"};
    static const char* roles[] = {"button", "text", "mouse", "deco"};
    static const char* marks[] = {"", "cs16", "cs2", "good", "waiting", "bad"};
    std::string texts;
    for (const Line& l : e.Lines) {
        texts += (texts.empty() ? "" : " | ") + (l.Outside ? "{" + l.Text + "}" : l.Text);
    }
    std::string out = std::string(e.Shown ? "" : "hidden ") + roles[static_cast<int>(e.Role)] + " " +
                      kinds[static_cast<int>(e.Kind)] + " " + std::to_string(e.Area.Left) + " " +
                      std::to_string(e.Area.Top) + " " + std::to_string(e.Area.Right) + " " +
                      std::to_string(e.Area.Bottom) + " \"" + texts + "\"";
    if (e.Does.Kind != K::None) {
        out += std::string(" -> ") + actions[static_cast<int>(e.Does.Kind)];
        if (rowButtonServer(e.Does) >= 0) out += std::to_string(e.Does.Index);
    }
    if (e.Active) out += " active";
    if (e.Focused) out += " focused";
    if (e.Mark != Tone::None) out += std::string(" ") + marks[static_cast<int>(e.Mark)];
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
        "deco band 0 0 1180 104 \"\"",
        "text brand 101 12 360 79 \"KAVRIN | GAME LAUNCHER\"",
        "mouse link 88 8 330 82 \"\" -> web",
        f.SteamFound ? "text steam 905 28 1148 76 \"STEAM KLIENT PRIPRAVENÝ\" good"
                     : "text steam 905 28 1148 76 \"STEAM SA OTVORÍ PRI SPUSTENÍ\" waiting",
        "deco panel 18 124 292 734 \"\"",
        "text plain 32 140 270 163 \"HRY\"",
        std::string("button card 31 166 279 226 \"Counter-Strike 1.6 | 7 Kavrin serverov\" -> cs16") + active(cs16),
        std::string("button card 31 236 279 296 \"Counter-Strike 2 | CS2 server + Steam\" -> cs2") + active(!cs16),
        "text plain 32 318 270 340 \"PONUKA\"",
        std::string("button menu 31 344 279 387 \"PREHĽAD\" -> overview") + active(f.Shown == pageOverview),
        std::string("button menu 31 397 279 440 \"HERNÉ SERVERY  ·  ") + (cs16 ? "7" : "1") +
            "\" -> servers" + active(f.Shown == pageServers),
        std::string(cs16 ? "" : "hidden ") + "button menu 31 450 279 493 \"SLOVENČINA + TAB\" -> tools" +
            active(f.Shown == pageTools),
        "button menu 31 503 279 546 \"KAVRIN WEB\" -> web",
        "text plain 32 575 270 597 \"STAV HRY\"",
        std::string("text gamestatus 53 601 270 623 \"") +
            (cs16 ? (f.GameFound ? "CS 1.6 nainštalované" : "CS 1.6 nenájdené")
                  : (f.GameFound ? "CS2 nainštalované" : "CS2 nenájdené")) +
            "\"" + (f.GameFound ? " good" : " waiting"),
        "text plain 32 662 270 684 \"Steam integrácia · bez cracku\"",
        "button update 31 687 279 721 \"" + f.Update + "\" -> update",
    };
}

const std::string idleFooter =
    "text footer 324 696 1138 724 \"● Automatické obnovenie serverov je aktívne | Tolvane Dev Team · kavrin\"";
const std::string version = std::string("v") + appVersion;

// "host:port" of catalogue entry i.
std::string at(size_t i) {
    return servers[i].Host + ":" + std::to_string(servers[i].Port);
}

// A row and its PRIPOJIŤ: the row's top, catalogue index, what it says after the name and the
// address, its mark.
Lines row(int top, size_t index, const std::string& says, const std::string& mark, bool shown = true) {
    const std::string hidden = shown ? "" : "hidden ";
    const std::string t = std::to_string(top);
    return {hidden + "text row 324 " + t + " 1138 " + std::to_string(top + 52) + " \"" + servers[index].Name +
                " | " + at(index) + " | " + says + "\" " + mark,
            hidden + "button connect 968 " + std::to_string(top + 7) + " 1122 " + std::to_string(top + 45) +
                " \"PRIPOJIŤ\" -> connect" + std::to_string(index) + " active"};
}

// Every element of every kind of view, in reading order: which are shown, where, what they say
// and do. Each decision of the window (the rows a page shows and in which layout, the tools
// page for Counter-Strike 1.6 only, the status texts) is written in this one table.
TEST(Elements, ofEveryViewInReadingOrder) {
    ViewState cs16 = mixed(gameCS16, pageOverview);
    cs16.Paths = {"C:\\Steam", "C:\\Steam\\steamapps\\common\\Half-Life", ""};
    cs16.Update.State = updateUpToDate;
    const Frame cs16Frame{true, gameCS16, pageOverview, true, version + " · AKTUÁLNA VERZIA"};
    const Lines launch = {
        "text launchpanel 324 229 1138 318 \"STEAM APP 10 | Oficiálny Steam klient | Launcher iba odovzdá "
        "spustenie Steamu. Neupravuje VAC ani herné DLL.\"",
        "button launch 866 247 1118 300 \"SPUSTIŤ COUNTER-STRIKE 1.6\" -> launch active",
    };
    EXPECT_EQ(lines(viewOf(cs16)), join({frame(cs16Frame), {
        "text plain 324 132 650 156 \"PREHĽAD\"",
        "text heading 324 154 1128 216 \"Counter-Strike 1.6 | Slovenský klient, Kavrin TAB a sedem LIVE "
        "komunitných serverov.\""},
        launch, {
        "text stat 324 334 581 410 \"SERVERY ONLINE | 2 / 7 | LIVE A2S stav\"",
        "text stat 594 334 851 410 \"HRÁČI | 13 / 48 | na Kavrin serveroch\"",
        "text stat 864 334 1121 410 \"PRIEMERNÝ PING | 10 ms | iba online servery\"",
        "text plain 324 432 700 458 \"RÝCHLE PRIPOJENIE\""},
        row(464, 0, isolated("de_dust2") + " · 10/32 hráčov · 12 ms", "good"),
        row(520, 1, "Server je momentálne offline", "bad"),
        row(576, 2, "Kontrolujem stav…", "waiting"),
        row(632, 3, isolated("awp_map") + " · 3/16 hráčov · 8 ms", "good"),
        // past the quick-connect limit: in the list, not shown
        row(688, 4, "Kontrolujem stav…", "waiting", false),
        row(744, 5, "Kontrolujem stav…", "waiting", false),
        row(800, 6, "Kontrolujem stav…", "waiting", false),
        {idleFooter}}));

    cs16.ActivePage = pageServers;
    cs16.Focus = {K::Connect, 4};
    Frame servers = cs16Frame;
    servers.Shown = pageServers;
    Lines focused = row(484, 4, "Kontrolujem… | — | —", "waiting");
    focused[1] += " focused";
    EXPECT_EQ(lines(viewOf(cs16)), join({frame(servers), {
        "text plain 324 132 600 156 \"KAVRIN LIVE\"",
        "text plain 324 154 840 190 \"Counter-Strike 1.6 · Herné servery\"",
        "button refresh 930 143 1138 184 \"OBNOVIŤ STAV SERVEROV\" -> refresh",
        "text plain 344 205 916 229 \"SERVER | MAPA | HRÁČI | PING\""},
        row(236, 0, "{de_dust2} | 10 / 32 | 12 ms", "good"),
        row(298, 1, "offline | — | —", "bad"),
        row(360, 2, "Kontrolujem… | — | —", "waiting"),
        row(422, 3, "{awp_map} | 3 / 16 | 8 ms", "good"),
        focused,
        row(546, 5, "Kontrolujem… | — | —", "waiting"),
        row(608, 6, "Kontrolujem… | — | —", "waiting"),
        {idleFooter}}));

    cs16.ActivePage = pageTools;
    cs16.Focus = {K::Launch}; // not on this page: nothing is focused
    Frame tools = cs16Frame;
    tools.Shown = pageTools;
    EXPECT_EQ(lines(viewOf(cs16)), join({frame(tools), {
        "text plain 324 132 650 156 \"COUNTER-STRIKE 1.6\"",
        "text plain 324 154 1128 218 \"Slovenčina, TAB a kontrola klienta | Nástroje sú oddelené od CS2 a "
        "zasahujú iba do našej CS 1.6 lokalizácie a Kavrin TAB konfigurácie.\"",
        "text toolcard 324 242 1138 324 \"Opraviť Kavrin TAB | Znovu aktivuje našu HOLD konfiguráciu TAB bez "
        "prepisovania tvojich ostatných bindov.\"",
        "button tool 858 261 1118 305 \"OPRAVIŤ TAB\" -> repair active",
        "text toolcard 324 342 1138 424 \"Skontrolovať klienta | Overí slovenskú lokalizáciu a Kavrin TAB v "
        "nainštalovanom Counter-Strike 1.6.\"",
        "button tool 858 361 1118 405 \"SKONTROLOVAŤ\" -> check active",
        "text toolcard 324 442 1138 524 \"Otvoriť priečinok hry | Otvorí rozpoznaný Steam priečinok Half-Life / "
        "Counter-Strike 1.6.\"",
        "button tool 858 461 1118 505 \"OTVORIŤ PRIEČINOK\" -> folder active",
        "text toolcard 324 542 1138 624 \"Slovenská lokalizácia | Kompletný Setup 1.7.1 je dostupný na Kavrin v "
        "sekcii Na stiahnutie.\"",
        "button tool 858 561 1118 605 \"OTVORIŤ KAVRIN\" -> downloads active",
        idleFooter}}));

    // Counter-Strike 2: one server, no tools page (asking for it shows the overview), nothing
    // found, a refresh running and a newer version announced.
    ViewState cs2 = mixed(gameCS2, pageTools);
    cs2.Refreshing = true;
    cs2.Update = {updateAvailable, UpdateManifest{}};
    cs2.Update.Manifest.LatestVersion = "1.9.0";
    const Frame cs2Frame{false, gameCS2, pageOverview, false, "NOVÁ VERZIA v" + isolated("1.9.0")};
    const std::string busyFooter =
        "text footer 324 696 1138 724 \"● Obnovujem LIVE stav serverov… | Tolvane Dev Team · kavrin\"";
    EXPECT_EQ(lines(viewOf(cs2)), join({frame(cs2Frame), {
        "text plain 324 132 650 156 \"PREHĽAD\"",
        "text heading 324 154 1128 216 \"Counter-Strike 2 | Moderný Counter-Strike cez Steam a samostatná "
        "Kavrin CS2 serverová vetva.\"",
        "text launchpanel 324 229 1138 318 \"STEAM APP 730 | Oficiálny Steam klient | Launcher iba odovzdá "
        "spustenie Steamu. Neupravuje VAC ani herné DLL.\"",
        "button launch 866 247 1118 300 \"SPUSTIŤ COUNTER-STRIKE 2\" -> launch active",
        "text stat 324 334 581 410 \"SERVERY ONLINE | 1 / 1 | LIVE A2S stav\"",
        "text stat 594 334 851 410 \"HRÁČI | 64 / 64 | na Kavrin serveroch\"",
        "text stat 864 334 1121 410 \"PRIEMERNÝ PING | 25 ms | iba online servery\"",
        "text plain 324 432 700 458 \"RÝCHLE PRIPOJENIE\""},
        row(464, 7, isolated("de_mirage") + " · 64/64 hráčov · 25 ms", "good"), {
        "text info 324 535 1138 622 \"CS2 VETVA JE PRIPRAVENÁ NA ROZŠÍRENIE | Ďalšie CS2 servery sa budú "
        "zobrazovať v tejto kategórii bez miešania s Counter-Strike 1.6.\"",
        busyFooter}}));

    cs2.ActivePage = pageServers;
    cs2.Focus = {K::ShowTools}; // hidden for Counter-Strike 2: nothing is focused
    Frame cs2Servers = cs2Frame;
    cs2Servers.Shown = pageServers;
    EXPECT_EQ(lines(viewOf(cs2)), join({frame(cs2Servers), {
        "text plain 324 132 600 156 \"KAVRIN LIVE\"",
        "text plain 324 154 840 190 \"Counter-Strike 2 · Herné servery\"",
        "button refresh 930 143 1138 184 \"OBNOVIŤ STAV SERVEROV\" -> refresh",
        "text plain 344 205 916 229 \"SERVER | MAPA | HRÁČI | PING\""},
        row(236, 7, "{de_mirage} | 64 / 64 | 25 ms", "good"), {
        "text info 324 320 1138 408 \"SAMOSTATNÁ CS2 KATEGÓRIA | CS2 už nie je iba tlačidlo pri CS 1.6. Má "
        "vlastný prehľad, vlastné servery a vlastné rozšírenia.\"",
        busyFooter}}));
}

// A slot wait: the waited server's row button cancels it, in the waiting tone, on both pages
// that show the row; the footer tells of the wait in place of the refresh line, in the notice
// colour of its news; nothing else of the view changes.
TEST(Elements, aSlotWaitTurnsItsRowButtonAndTheFooter) {
    struct Case {
        Page Shown;
        int64_t Waited;
        WaitNotice Notice;
        const char* Footer;
        LineRole Role;
    };
    using N = WaitNoticeKind;
    const Case cases[] = {
        {ov, 1, {N::Waiting, 1, 32, 32}, "Čakám na voľné miesto: Kavrin Dust2 Only (32/32)…", LineRole::NoticeWaiting},
        {sv, 1, {N::Offline, 1, 0, 0}, "Čakám na voľné miesto: Kavrin Dust2 Only (offline)…", LineRole::NoticeWaiting},
        {sv, -1, {N::Joining, 1, 0, 0}, "Voľné miesto na Kavrin Dust2 Only — pripájam…", LineRole::NoticeGood},
        {ov, -1, {N::Expired, 1, 0, 0}, "Čakanie na Kavrin Dust2 Only skončilo po 30 minútach.", LineRole::NoticeWaiting},
        {tl, 7, {N::Waiting, 7, 64, 64}, "Čakám na voľné miesto: Kavrin CS2 Casual (64/64)…", LineRole::NoticeWaiting},
    };
    for (const Case& c : cases) {
        ViewState state = mixed(gameCS16, c.Shown);
        state.Refreshing = true; // the wait's notice stands in place of the refresh line
        const Elements plain = elements(viewOf(state));
        View view = viewOf(state);
        view.WaitServer = c.Waited;
        view.Notice = c.Notice;
        const Elements waited = elements(view);
        ASSERT_EQ(waited.size(), plain.size()) << c.Footer;
        for (size_t i = 0; i < waited.size(); ++i) {
            const Element& e = waited[i];
            if (e.Kind == ElementKind::Footer) {
                EXPECT_EQ(e.Lines[0].Text, c.Footer);
                EXPECT_EQ(e.Lines[0].Role, c.Role) << c.Footer;
                EXPECT_EQ(e.Lines[1], plain[i].Lines[1]) << "the credit stays";
            } else if (e.Kind == ElementKind::ConnectButton && e.Does.Index == c.Waited) {
                EXPECT_EQ(line(e), "button connect 968 " + std::to_string(e.Area.Top) + " 1122 " +
                                       std::to_string(e.Area.Bottom) + " \"ZRUŠIŤ ČAKANIE\" -> cancelwait" +
                                       std::to_string(c.Waited) + " active");
                EXPECT_EQ(e.Accent, Tone::Waiting);
                EXPECT_EQ(e.Shown, plain[i].Shown);
            } else {
                EXPECT_EQ(line(e), line(plain[i])) << c.Footer;
                EXPECT_EQ(e.Accent, plain[i].Accent) << line(e);
            }
        }
    }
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
    // Under Wine with a Linux player's native game the script's two tools are not offered.
    const Elements tools = elements(viewOf({.ActivePage = pageTools}));
    const Elements native = elements(viewOf({.ActivePage = pageTools, .Paths = {"Z:\\S", "Z:\\S\\H", "", true, true}}));
    for (K kind : {K::RepairTAB, K::CheckClient}) {
        EXPECT_TRUE(isShownButton(tools, {kind}));
        EXPECT_FALSE(isShownButton(native, {kind}));
    }
    EXPECT_TRUE(isShownButton(native, {K::OpenFolder}));
    EXPECT_TRUE(isShownButton(native, {K::OpenDownloads}));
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
        Action got = hitTest(c.X, c.Y, elements(viewOf({.SelectedGame = c.Selected, .ActivePage = c.Shown})));
        EXPECT_EQ(got, (Action{c.Kind, c.Index}))
            << c.What << " at (" << c.X << ", " << c.Y << ") game " << static_cast<int>(c.Selected)
            << " page " << static_cast<int>(c.Shown) << ": got kind " << static_cast<int>(got.Kind)
            << " index " << got.Index;
    }
}

} // namespace
