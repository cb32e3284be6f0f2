// The focus order: the shown Buttons of the element list; moving along it and keeping a focus
// over a page change.
#include <gtest/gtest.h>

#include "../../support/views.h"
#include "ui/view/focus_order.h"

namespace {

using K = ActionKind;

std::vector<Action> orderOf(Game game, Page page) {
    return focusOrder(elements(viewOf({.SelectedGame = game, .ActivePage = page})));
}

// Every shown Button is a stop, once, in list order; nothing else is.
TEST(FocusOrder, isTheShownButtonsOfTheList) {
    for (Game game : {cs16, cs2}) {
        for (Page page : {ov, sv, tl}) {
            const Elements list = elements(viewOf({.SelectedGame = game, .ActivePage = page}));
            std::vector<Action> expected;
            for (const Element& e : list) {
                if (e.Shown && e.Role == ElementRole::Button) expected.push_back(e.Does);
            }
            EXPECT_EQ(focusOrder(list), expected);
        }
    }
}

TEST(FocusOrder, movesBothWaysAndWraps) {
    std::vector<Action> order = orderOf(cs2, sv);
    const Action none{}, first{K::SelectCS16}, second{K::SelectCS2}, update{K::UpdateClick},
        refresh{K::Refresh}, last{K::Connect, 7};
    struct Step {
        Action From;
        bool Backwards;
        Action To;
        const char* What;
    };
    const Step steps[] = {
        {none, false, first, "Tab from no focus: the first target"},
        {none, true, last, "Shift+Tab from no focus: the last target"},
        {first, false, second, "Tab"},
        {second, true, first, "Shift+Tab"},
        {update, false, refresh, "Tab from the sidebar into the page"},
        {refresh, true, update, "Shift+Tab from the page into the sidebar"},
        {last, false, first, "Tab wraps to the first"},
        {first, true, last, "Shift+Tab wraps to the last"},
        {Action{K::ShowTools}, false, first, "Tab from a target no longer shown"},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(movedFocus(order, s.From, s.Backwards), s.To) << s.What;
    }
    EXPECT_EQ(movedFocus({}, first, false), none) << "nothing to focus";
}

TEST(FocusOrder, keptOnAPageChangeWhenStillShownElseTheFirst) {
    struct Case {
        Game Selected;
        Page Shown;
        Action Focused;
        Action Kept;
        const char* What;
    };
    const Action first{K::SelectCS16};
    const Case cases[] = {
        {cs16, sv, {K::ShowServers}, {K::ShowServers}, "the menu button that changed the page"},
        {cs2, ov, {K::SelectCS2}, {K::SelectCS2}, "the game card that changed the game"},
        {cs16, sv, {K::Connect, 0}, {K::Connect, 0}, "a row's button on both pages"},
        {cs16, sv, {K::Connect, 3}, {K::Connect, 3}, "quick row 3 is server row 3"},
        {cs16, tl, {K::Launch}, first, "the launch button is not on the tools page"},
        {cs2, ov, {K::ShowTools}, first, "Counter-Strike 2 has no tools button"},
        {cs2, ov, {K::Connect, 1}, first, "another game's row"},
        {cs16, ov, {K::RepairTAB}, first, "a tool button off its page"},
        {cs16, ov, {}, {}, "no focus stays no focus"},
    };
    for (const Case& c : cases) {
        std::vector<Action> order = orderOf(c.Selected, c.Shown);
        EXPECT_EQ(keptFocus(order, c.Focused), c.Kept) << c.What;
    }
}

} // namespace
