// The window's mouse: the push-button rule of the click tracker, and what a whole click on a
// window's state changes.
#include <gtest/gtest.h>

#include "../../support/shared_copies.h"
#include "../../support/views.h"
#include "base/platform_host.h"
#include "../../support/steps.h"

namespace {

using K = ActionKind;

struct ClickCase {
    Game Selected;
    Page Shown;
    int X;
    int Y;
    Game GameAfter;
    Page PageAfter;
    int Invalidates;
    const char* What;
};

const ClickCase clickCases[] = {
    {cs16, sv, 100, 250, cs2, ov, 1, "CS2 card on the servers page: CS2 and the overview"},
    {cs2, sv, 100, 200, cs16, ov, 1, "CS16 card on the servers page"},
    {cs16, ov, 100, 200, cs16, ov, 0, "selecting the selected game changes nothing: nothing is painted"},
    {cs16, tl, 100, 200, cs16, ov, 1, "selecting a game leaves the tools page"},
    {cs16, ov, 100, 420, cs16, sv, 1, "servers button"},
    {cs16, ov, 100, 470, cs16, tl, 1, "tools button"},
    {cs2, ov, 100, 470, cs2, ov, 0, "tools button with CS2 does nothing"},
    {cs2, sv, 100, 360, cs2, ov, 1, "overview button"},
    {cs16, ov, 600, 150, cs16, ov, 0, "empty content area"},
    {cs16, ov, 58, 50, cs16, ov, 0, "crosshair logo"},
};

// A whole click: a press and a release at the point, each a second after the last one (no
// double click).
void clickAt(WindowState& state, int x, int y) {
    static int64_t clock = 1000000;
    clock += 1000;
    const SharedCopy shared = startCopy();
    if (!state.Frame.Built) endStep(state, shared); // the list on screen
    takeInvalidateCount();
    pressStep(state, shared, {{x, y}, {x, y}, static_cast<uint32_t>(clock)});
    releaseStep(state, shared, x, y);
}

TEST(HandleClick, changesGameAndPageAndRepaintsOnlyThen) {
    takeInvalidateCount();
    for (const ClickCase& c : clickCases) {
        WindowState state;
        state.SelectedGame = c.Selected;
        state.ActivePage = c.Shown;
        clickAt(state, c.X, c.Y);
        EXPECT_EQ(state.SelectedGame, c.GameAfter) << c.What;
        EXPECT_EQ(state.ActivePage, c.PageAfter) << c.What;
        EXPECT_EQ(takeInvalidateCount(), c.Invalidates) << c.What;
    }
}

// The push-button rules: the press and the release must land on the same element, and a
// second click on it within the double-click time and area does nothing.
TEST(ClickTracker, actsOncePerClickOnTheSameTarget) {
    const Action web{K::OpenSite, -1};
    const Action servers{K::ShowServers, -1};
    const Action row3{K::Connect, 3};
    const Action row4{K::Connect, 4};
    const Action none{};
    const DoubleClickLimits limits{500, 4, 4};
    struct Step {
        Action Press;
        int X, Y;        // device pixels: the double-click area is the system's, in pixels
        uint32_t TimeMS; // the message's time
        Action Release;
        Action Acts;
        const char* What;
    };
    const Step steps[] = {
        {web, 100, 520, 1000, web, web, "a click acts"},
        {web, 101, 521, 1300, web, none, "the second click of a double click does nothing"},
        {web, 100, 520, 1600, web, web, "a third click past the time acts again"},
        {web, 100, 520, 2500, servers, none, "a press dragged off onto another target"},
        {none, 500, 150, 3500, web, none, "a press dragged onto a target"},
        {web, 100, 520, 3600, none, none, "a press released off every target"},
        {web, 100, 520, 4600, web, web, "a click acts"},
        {web, 103, 520, 4700, web, web, "a second click 3 pixels off (outside the 4-pixel area) acts"},
        {web, 105, 522, 4800, web, none, "2 pixels off the last click that acted: a double click"},
        {row3, 1000, 480, 6000, row3, row3, "connect row 3"},
        {row4, 1000, 482, 6100, row4, row4, "another target at once acts: rows differ"},
        {row4, 1000, 482, 6599, row4, none, "the same target a millisecond within the time limit"},
        {row4, 1000, 482, 6600, row4, row4, "at exactly the time limit: no double click, as Windows has it"},
        {row4, 1000, 482, 7101, row4, row4, "the same target after the time acts"},
        {web, 100, 520, 0xFFFFFF00u, web, web, "a click just before the clock wraps"},
        {web, 100, 520, 0x00000050u, web, none, "its second click, after the wrap: 336 ms later"},
        {web, 100, 520, 0x00000300u, web, web, "past the time, after the wrap"},
    };
    ClickTracker tracker;
    for (const Step& s : steps) {
        pressOn(tracker, s.Press, {{0, 0}, {s.X, s.Y}, s.TimeMS}, limits);
        EXPECT_EQ(releaseOn(tracker, s.Release), s.Acts) << s.What;
    }
    EXPECT_EQ(releaseOn(tracker, web), none) << "a release without a press";
    pressOn(tracker, web, {{100, 520}, {100, 520}, 9000}, limits);
    cancelPress(tracker);
    EXPECT_EQ(releaseOn(tracker, web), none) << "a press whose capture was lost";
}

// Whatever asks for it, Counter-Strike 2 never gets the tools page.
TEST(ShowGamePage, keepsThePageRule) {
    takeInvalidateCount();
    WindowState state;
    const SharedCopy shared = startCopy();
    endStep(state, shared);
    takeInvalidateCount();
    pageStep(state, shared, gameCS2, pageTools);
    EXPECT_EQ(state.ActivePage, pageOverview);
    pageStep(state, shared, gameCS16, pageTools);
    EXPECT_EQ(state.ActivePage, pageTools);
    EXPECT_EQ(takeInvalidateCount(), 2);
}

} // namespace
