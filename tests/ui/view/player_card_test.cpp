// The player card as an element: its lines, its place beside the row, what a reader hears, and
// that it lies over the page for clicks.
#include <gtest/gtest.h>

#include "../../support/views.h"
#include "ui/a11y/reader.h"
#include "ui/view/content.h"
#include "ui/view/elements.h"
#include "ui/view/page_elements.h"
#include "ui/view/number_texts.h"

namespace {

std::vector<Player> players(int count) {
    std::vector<Player> out;
    for (int i = 0; i < count; ++i) out.push_back({"p" + std::to_string(i), 100 - i, 60 * i});
    return out;
}

PlayerList listed(std::vector<Player> list) {
    return {DetailState::Answered, std::move(list), {}};
}

ServerRules answered(const std::string& nextMap, const std::string& timeLeft) {
    return {DetailState::Answered, nextMap, timeLeft, {}};
}

TEST(PlayerTimeText, minutesUnderAnHourThenHours) {
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0:00"},        {5, "0:05"},          {59, "0:59"},        {60, "1:00"},
        {754, "12:34"},     {3599, "59:59"},      {3600, "1:00:00"},   {3661, "1:01:01"},
        {36061, "10:01:01"}, {360000, "100:00:00"},
    };
    for (auto [seconds, text] : cases) EXPECT_EQ(playerTimeText(seconds), text) << seconds;
}

TEST(PlayerCardLines, tenPlayersAtMostThenHowManyMore) {
    auto names = [](const std::vector<PlayerLine>& lines) {
        std::vector<std::string> out;
        for (const PlayerLine& l : lines) out.push_back(l.Name + "|" + l.Score + "|" + l.Time);
        return out;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(names(playerCardLines({DetailState::Loading, {}, {}})), V{"Načítavam hráčov…||"});
    EXPECT_EQ(names(playerCardLines({DetailState::Unavailable, {}, {}})),
              V{"Server zoznam hráčov neposiela.||"});
    EXPECT_EQ(names(playerCardLines(listed({}))), V{"Na serveri nie sú žiadni hráči.||"});
    EXPECT_EQ(names(playerCardLines(listed(players(2)))), (V{"p0|100|0:00", "p1|99|1:00"}));
    const V ten = names(playerCardLines(listed(players(10))));
    EXPECT_EQ(ten.size(), 10u);
    EXPECT_EQ(ten.back(), "p9|91|9:00");
    const V twelve = names(playerCardLines(listed(players(12))));
    ASSERT_EQ(twelve.size(), 11u);
    EXPECT_EQ(twelve[9], "p9|91|9:00");
    EXPECT_EQ(twelve.back(), "Ďalší hráči: 2||");
}

const Element* cardIn(const Elements& list) {
    for (const Element& e : list) {
        if (e.Kind == ElementKind::PlayerCard) return &e;
    }
    return nullptr;
}

// The card of a view, as a copy, and what a reader hears of it; Kind PlainText when the view
// has none.
struct Card {
    Element Of;
    std::string Heard;
};

Card cardOf(const View& view) {
    const Elements list = elements(view);
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].Kind == ElementKind::PlayerCard) return {list[i], readerName(list, i)};
    }
    return {};
}

// Every online row of both pages, with and without the rules line: the card lies beside the
// row (below it, or above it where below would leave the client area), inside the client
// area, clear of the row's connect button, and blocks clicks on the page beneath.
TEST(PlayerCardElement, besideItsRowInsideTheWindow) {
    for (Page page : {ov, sv}) {
        ViewState s{.ActivePage = page};
        for (ServerStatus& st : s.Table) st = online("de_dust2", 12, 32, 10);
        const View all = viewOf(s);
        for (size_t k = 0; k < all.Rows.size(); ++k) {
            for (int count : {0, 3, 30}) {
              for (bool rules : {false, true}) {
                ViewState one = s;
                View view = viewOf(one);
                view.CardServer = view.Rows[k];
                view.Card.Players = listed(players(count));
                if (rules) view.Card.Rules = answered("de_nuke", "12:34");
                const Elements list = elements(view);
                const Element* card = cardIn(list);
                const bool rowShown = page == sv || k < 4;
                ASSERT_EQ(card != nullptr, rowShown) << "row " << k;
                if (!card) continue;
                SCOPED_TRACE(testing::Message() << "page " << static_cast<int>(page) << " row " << k
                                                << " players " << count << " rules " << rules);
                const Rect row = page == sv ? rowBox(serverRowTop(static_cast<int>(k)))
                                            : rowBox(quickRowTop(static_cast<int>(k)));
                const Rect c = card->Area;
                EXPECT_TRUE(c.Top >= row.Bottom || c.Bottom <= row.Top) << "beside, not over, the row";
                EXPECT_TRUE(c.Top >= 0 && c.Bottom <= clientArea.Bottom);
                EXPECT_LT(c.Right, connectButton(row.Top).Left);
                EXPECT_EQ(card->Server, view.Rows[k]);
                const int x = (c.Left + c.Right) / 2, y = (c.Top + c.Bottom) / 2;
                EXPECT_EQ(hitTest(x, y, list).Kind, ActionKind::None) << "the card takes the click";
              }
            }
        }
    }
}

TEST(PlayerCardElement, readersHearTheServerTheCountAndEachPlayer) {
    ViewState s;
    s.Table[0] = online("de_dust2", 10, 32, 12);
    s.Table[1] = offline(40);
    View view = viewOf(s);
    view.CardServer = 0;
    view.Card.Players = listed({{"Ďuro", 12, 754}, {"zed", -3, 3661}});
    const Card card = cardOf(view);
    ASSERT_EQ(card.Of.Kind, ElementKind::PlayerCard);
    EXPECT_EQ(card.Of.Role, ElementRole::Text);
    EXPECT_EQ(card.Heard, "HRÁČI NA SERVERI, Kavrin Public, 10 / 32, " + isolated("Ďuro") +
                              ", skóre 12, čas 12:34, " + isolated("zed") + ", skóre -3, čas 1:01:01")
        << "a player's name is set apart from what follows it";
    EXPECT_EQ(card.Of.Area, (Rect{560, 520, 940, 632})) << "below the first quick row";
    view.Card.Players = {DetailState::Loading, {}, {}};
    EXPECT_EQ(cardOf(view).Heard, "HRÁČI NA SERVERI, Kavrin Public, 10 / 32, Načítavam hráčov…");
    view.CardServer = 1;
    EXPECT_NE(cardOf(view).Of.Kind, ElementKind::PlayerCard) << "an offline server has no list";
    EXPECT_EQ(shownCardRow(view), -1);
    view.CardServer = 7;
    EXPECT_NE(cardOf(view).Of.Kind, ElementKind::PlayerCard) << "its row is not on this page";
    EXPECT_EQ(shownCardRow(view), -1);
    view.CardServer = 0;
    EXPECT_EQ(shownCardRow(view), 0);
}

// The one rule of which rows have a card, and when the card is shown: an online server's row
// that the page shows (the overview only its first few).
TEST(PlayerCardElement, shownOnlyForAShownRowOfAnOnlineServer) {
    struct Case {
        Page Shown;
        int64_t Server;
        ServerState State;
        int Row; // shownCardRow; -1: no card
    };
    const Case cases[] = {
        {ov, 0, serverOnline, 0},      {ov, 3, serverOnline, 3},       {ov, 4, serverOnline, -1},
        {sv, 4, serverOnline, 4},      {sv, 6, serverOnline, 6},       {ov, 0, serverOffline, -1},
        {sv, 2, serverNotQueried, -1}, {tl, 0, serverOnline, -1},      {ov, -1, serverOnline, -1},
        {ov, 7, serverOnline, -1},
    };
    for (const Case& c : cases) {
        ViewState s{.ActivePage = c.Shown};
        for (ServerStatus& st : s.Table) st = online("de_dust2", 1, 2, 3);
        if (c.Server >= 0) s.Table[static_cast<size_t>(c.Server)].State = c.State;
        View view = viewOf(s);
        view.CardServer = c.Server;
        EXPECT_EQ(shownCardRow(view), c.Row) << "page " << static_cast<int>(c.Shown) << " server " << c.Server;
        EXPECT_EQ(cardOf(view).Of.Kind == ElementKind::PlayerCard, c.Row >= 0);
    }
    EXPECT_TRUE(rowHasCard(online("x", 0, 1, 1)));
    EXPECT_FALSE(rowHasCard(offline()));
    EXPECT_FALSE(rowHasCard(ServerStatus{}));
}

// The line under the card's header: what the server told of its next map and time left, each
// set apart as outside text; nothing while it is asked, when it did not answer, when it told
// neither.
TEST(RulesLine, theKnownPartsOrNone) {
    const std::string map = "Ďalšia mapa: " + isolated("de_nuke");
    const std::string time = "Zostáva: " + isolated("12:34");
    const std::pair<ServerRules, std::string> cases[] = {
        {answered("de_nuke", "12:34"), map + " · " + time},
        {answered("de_nuke", ""), map},
        {answered("", "12:34"), time},
        {answered("", ""), ""},
        {{DetailState::NotAsked, "de_nuke", "12:34", {}}, ""},
        {{DetailState::Loading, "de_nuke", "12:34", {}}, ""},
        {{DetailState::Unavailable, "de_nuke", "12:34", {}}, ""},
        {answered("אבגד_2", "0:05"), "Ďalšia mapa: " + isolated("אבגד_2") + " · Zostáva: " + isolated("0:05")},
    };
    for (const auto& [rules, text] : cases) {
        EXPECT_EQ(rulesLine(rules), text) << static_cast<int>(rules.State) << " " << rules.NextMap;
    }
}

// With the rules line the card is that line taller: the line under the header, the list under
// it; a reader hears it after the server's count. Without it the card is as it always was.
TEST(PlayerCardElement, theRulesLineUnderTheHeaderGrowsTheCard) {
    ViewState s;
    s.Table[0] = online("de_dust2", 10, 32, 12);
    View view = viewOf(s);
    view.CardServer = 0;
    view.Card.Players = listed({{"Ďuro", 12, 754}});
    const Card plain = cardOf(view);
    EXPECT_EQ(plain.Of.Area, (Rect{560, 520, 940, 610}));
    EXPECT_EQ(plain.Of.Lines[3].Area, (Rect{574, 578, 800, 600})) << "the first name";

    view.Card.Rules = answered("de_nuke", "12:34");
    const Card card = cardOf(view);
    EXPECT_EQ(card.Of.Area, (Rect{560, 520, 940, 630})) << "20 taller, below the row";
    ASSERT_EQ(card.Of.Lines.size(), 7u);
    const Line& rules = card.Of.Lines[3];
    EXPECT_EQ(rules.Role, LineRole::Rules);
    EXPECT_EQ(rules.Area, (Rect{574, 572, 926, 592}));
    EXPECT_FALSE(rules.Outside) << "our text with the server's set apart in it";
    EXPECT_EQ(card.Of.Lines[4].Area, (Rect{574, 598, 800, 620})) << "the first name, under the line";
    EXPECT_EQ(card.Heard, "HRÁČI NA SERVERI, Kavrin Public, 10 / 32, Ďalšia mapa: " + isolated("de_nuke") +
                              " · Zostáva: " + isolated("12:34") + ", " + isolated("Ďuro") +
                              ", skóre 12, čas 12:34");

    view.Card.Rules = answered("", "");
    const Card neither = cardOf(view);
    EXPECT_EQ(neither.Of.Area, plain.Of.Area) << "told neither: no line, the card as without rules";
    EXPECT_EQ(neither.Of.Lines, plain.Of.Lines);
}

// A card that must open above its row (the last quick row) grows upwards: its bottom stays
// clear of the row and inside the window.
TEST(PlayerCardElement, aCardAboveItsRowGrowsUpwards) {
    ViewState s;
    for (ServerStatus& st : s.Table) st = online("de_dust2", 12, 32, 10);
    View view = viewOf(s);
    view.CardServer = 3;
    view.Card.Players = listed(players(3));
    const Rect plain = cardOf(view).Of.Area;
    view.Card.Rules = answered("de_nuke", "");
    const Rect card = cardOf(view).Of.Area;
    EXPECT_EQ(card.Bottom, plain.Bottom);
    EXPECT_EQ(card.Top, plain.Top - rulesLineHeight);
    EXPECT_EQ(card.Bottom, quickRowTop(3) - playerCardGap);
}

} // namespace
