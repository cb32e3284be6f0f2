// The player card as drawn: its panel in the server's game colour, the title, the server and its
// count, then one line per player (name cut with an ellipsis, score and time to the right) or
// the list's state.
#include "draw_lines.h"

namespace {

using namespace lines;
using PlayerCardTest = DrawTest;

View cardView(Game game, PlayerList list) {
    ViewState s{.SelectedGame = game};
    s.Table[0] = online("de_dust2", 10, 32, 12);
    s.Table[7] = online("de_mirage", 64, 64, 25);
    View view = viewOf(s);
    view.CardServer = game == gameCS2 ? 7 : 0;
    view.Card.Players = std::move(list);
    return view;
}

TEST_F(PlayerCardTest, theListBelowTheFirstQuickRow) {
    View view = cardView(gameCS16, {DetailState::Answered,
                                    {{"Ďuro a jeho veľmi dlhé meno", 12, 754}, {"zed", -3, 3661}},
                                    {}});
    drawCardOf(view);
    expectLines(take(), {
        "box 560 520 940 632 r12 card/blue",
        "text 574 528 926 548 label blue 36 HRÁČI NA SERVERI",
        "text 574 548 840 572 bodyBold text 32804 Kavrin Public",
        "text 840 548 926 572 bodyBold text 38 10 / 32",
        "text 574 578 800 600 body text 32804 Ďuro a jeho veľmi dlhé meno",
        "text 800 578 860 600 bodyBold text 38 12",
        "text 860 578 926 600 body muted 38 12:34",
        "text 574 600 800 622 body text 32804 zed",
        "text 800 600 860 622 bodyBold text 38 -3",
        "text 860 600 926 622 body muted 38 1:01:01",
    });
}

TEST_F(PlayerCardTest, aStateLineInTheServersGameColour) {
    View view = cardView(gameCS2, {DetailState::Loading, {}, {}});
    drawCardOf(view);
    expectLines(take(), {
        "box 560 520 940 610 r12 card/orange",
        "text 574 528 926 548 label orange 36 HRÁČI NA SERVERI",
        "text 574 548 840 572 bodyBold text 32804 Kavrin CS2 Casual",
        "text 840 548 926 572 bodyBold text 38 64 / 64",
        "text 574 578 926 600 small muted 32804 Načítavam hráčov…",
    });
}

// The next map and time left under the header, the server's parts set apart from ours; the
// card one line taller and the list under the line.
TEST_F(PlayerCardTest, theRulesLineUnderTheHeader) {
    View view = cardView(gameCS16, {DetailState::Answered, {{"zed", -3, 3661}}, {}});
    view.Card.Rules = {DetailState::Answered, "de_nuke", "12:34", {}};
    drawCardOf(view);
    expectLines(take(), {
        "box 560 520 940 630 r12 card/blue",
        "text 574 528 926 548 label blue 36 HRÁČI NA SERVERI",
        "text 574 548 840 572 bodyBold text 32804 Kavrin Public",
        "text 840 548 926 572 bodyBold text 38 10 / 32",
        "text 574 572 926 592 small muted 32804 Ďalšia mapa: " + isolated("de_nuke") + " · Zostáva: " +
            isolated("12:34"),
        "text 574 598 800 620 body text 32804 zed",
        "text 800 598 860 620 bodyBold text 38 -3",
        "text 860 598 926 620 body muted 38 1:01:01",
    });
}

// Drawn over the page and under the focus mark; a view without a card draws none.
TEST_F(PlayerCardTest, overThePageUnderTheFocusMark) {
    View view = cardView(gameCS16, {DetailState::Unavailable, {}, {}});
    view.Focus = {ActionKind::Connect, 0};
    view.FocusCues = true;
    drawFrameOf(view);
    Lines drawn = take();
    auto box = std::find(drawn.begin(), drawn.end(), "box 560 520 940 610 r12 card/blue");
    ASSERT_NE(box, drawn.end());
    auto footer = std::find_if(drawn.begin(), drawn.end(),
                               [](const std::string& l) { return l.find("Tolvane") != std::string::npos; });
    EXPECT_LT(footer, box);
    EXPECT_EQ(drawn.back().rfind("ring", 0), 0u);
    view.CardServer = -1;
    drawFrameOf(view);
    drawn = take();
    EXPECT_EQ(std::find(drawn.begin(), drawn.end(), "box 560 520 940 610 r12 card/blue"), drawn.end());
}

} // namespace
