// When the player card shows and goes: the pointer resting on a row, the keyboard focus on a
// server's PRIPOJIŤ, Esc, a click elsewhere, a page change; a refresh leaves it.
#include <gtest/gtest.h>

#include "../../support/views.h"
#include "base/platform_host.h"
#include "base/state.h"
#include "servers/player_table.h"
#include "servers/status_table.h"
#include "ui/a11y/announce_host.h"
#include "ui/input/actions.h"
#include "ui/input/keys.h"
#include "ui/input/player_card.h"
#include "ui/input/pointer.h"

namespace {

// Quick rows on the overview: row k's body and its PRIPOJIŤ.
constexpr int rowX = 500;
int rowY(int k) { return quickRowTop(k) + 20; }

struct CardTest : ::testing::Test {
    WindowState State;
    void SetUp() override {
        State.HasKeyboardFocus = true;
        std::unique_lock lock(statusLock);
        statuses[0] = online("de_dust2", 10, 32, 12);
        statuses[1] = offline(40);
        statuses[2] = online("de_nuke", 3, 12, 9);
        takeAnnounced();
        takeInvalidateCount();
    }
    void TearDown() override {
        std::unique_lock lock(statusLock);
        for (ServerStatus& st : statuses) st = ServerStatus{};
    }
    void press(int x, int y) {
        handlePress(State, {{x, y}, {x, y}, 1000}, DoubleClickLimits{});
        cancelClick(State);
    }
};

TEST_F(CardTest, theRestingPointerShowsItUntilItLeavesTheRowAndTheCard) {
    pointerRested(State, rowX, rowY(1));
    EXPECT_EQ(State.CardServer, -1) << "an offline server has no card";
    pointerRested(State, rowX, rowY(0));
    EXPECT_EQ(State.CardServer, 0);
    EXPECT_NE(copyPlayerList(0).State, PlayerListState::NotAsked) << "its list was asked for";
    const std::vector<std::string> heard = takeAnnounced();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].rfind("content ", 0), 0u);
    EXPECT_EQ(heard[1].rfind("show ", 0), 0u) << "readers are told the card appeared";
    pointerMoved(State, 1000, rowY(0)); // onto the row's PRIPOJIŤ: still the row
    EXPECT_EQ(State.CardServer, 0);
    pointerMoved(State, 700, 560); // onto the card, below the row
    EXPECT_EQ(State.CardServer, 0);
    pointerMoved(State, 700, 150); // off both
    EXPECT_EQ(State.CardServer, -1);
    pointerRested(State, rowX, rowY(2));
    EXPECT_EQ(State.CardServer, 2);
    pointerLeft(State);
    EXPECT_EQ(State.CardServer, -1) << "the pointer left the window";
}

TEST_F(CardTest, escAClickElsewhereAndAPageChangePutItAway) {
    pointerRested(State, rowX, rowY(0));
    press(700, 560); // on the card: it stays
    EXPECT_EQ(State.CardServer, 0);
    press(700, 150);
    EXPECT_EQ(State.CardServer, -1) << "a click elsewhere";

    pointerRested(State, rowX, rowY(0));
    EXPECT_TRUE(handleKey(State, {keyEscape}));
    EXPECT_EQ(State.CardServer, -1);
    EXPECT_FALSE(handleKey(State, {keyEscape})) << "no card: Esc is the system's";

    pointerRested(State, rowX, rowY(0));
    {
        std::unique_lock lock(statusLock); // a refresh: new statuses
        statuses[0] = online("de_inferno", 11, 32, 14);
    }
    EXPECT_EQ(State.CardServer, 0) << "a refresh leaves the card";
    showGamePage(State, gameCS16, pageServers);
    EXPECT_EQ(State.CardServer, -1) << "a page change";
}

TEST_F(CardTest, theKeyboardFocusOnAServersConnectShowsIt) {
    auto tabTo = [this](const Action& target) {
        for (int i = 0; i < 20 && !(State.Focused == target); ++i) handleKey(State, {keyTab});
        ASSERT_EQ(State.Focused, target);
    };
    tabTo({ActionKind::Connect, 0});
    EXPECT_EQ(State.CardServer, 0);
    EXPECT_TRUE(State.CardByKeyboard);
    pointerMoved(State, 700, 150);
    EXPECT_EQ(State.CardServer, 0) << "the pointer does not take the keyboard's card";
    handleKey(State, {keyTab}); // the offline server's PRIPOJIŤ
    EXPECT_EQ(State.CardServer, -1);
    handleKey(State, {keyTab});
    EXPECT_EQ(State.CardServer, 2);
    handleKey(State, {keyTab}); // on to quick row 3, not queried: no card
    EXPECT_EQ(State.CardServer, -1);
    handleKey(State, {keyTab, true});
    EXPECT_EQ(State.CardServer, 2);
    EXPECT_TRUE(handleKey(State, {keyEscape}));
    EXPECT_EQ(State.CardServer, -1);
}

} // namespace
