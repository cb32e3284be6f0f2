// When the player card shows and goes: the pointer resting on a row, the keyboard focus on a
// server's PRIPOJIŤ, Esc, a click elsewhere, a page change; a refresh leaves it.
#include <gtest/gtest.h>

#include "../../support/shared_copies.h"
#include "../../support/views.h"
#include "base/platform_host.h"
#include "servers/details_table.h"
#include "ui/a11y/announce_host.h"
#include "../../support/steps.h"
#include "ui/input/keys.h"
#include "ui/input/player_card.h"
#include "ui/input/pointer.h"

namespace {

// Quick rows on the overview: row k's body and its PRIPOJIŤ.
constexpr int rowX = 500;
int rowY(int k) { return quickRowTop(k) + 20; }

struct CardTest : ::testing::Test {
    WindowState State;
    SharedCopy Shared = startCopy();
    void SetUp() override {
        State.HasKeyboardFocus = true;
        Shared.Statuses[0] = online("de_dust2", 10, 32, 12);
        Shared.Statuses[1] = offline(40);
        Shared.Statuses[2] = online("de_nuke", 3, 12, 9);
        endStep(State, Shared); // the list on screen
        takeAnnounced();
        takeInvalidateCount();
    }
    void press(int x, int y) {
        pressStep(State, Shared, {{x, y}, {x, y}, 1000}, DoubleClickLimits{});
        cancelClick(State);
    }
};

TEST_F(CardTest, theRestingPointerShowsItUntilItLeavesTheRowAndTheCard) {
    restStep(State, Shared, rowX, rowY(1));
    EXPECT_EQ(State.CardServer, -1) << "an offline server has no card";
    restStep(State, Shared, rowX, rowY(0));
    EXPECT_EQ(State.CardServer, 0);
    EXPECT_NE(copyDetails(0).Players.State, DetailState::NotAsked) << "its list was asked for";
    const std::vector<std::string> heard = takeAnnounced();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], "reorder");
    EXPECT_EQ(heard[1].rfind("show ", 0), 0u) << "readers are told the card appeared";
    moveStep(State, Shared, 1000, rowY(0)); // onto the row's PRIPOJIŤ: still the row
    EXPECT_EQ(State.CardServer, 0);
    moveStep(State, Shared, 700, 560); // onto the card, below the row
    EXPECT_EQ(State.CardServer, 0);
    moveStep(State, Shared, 700, 150); // off both
    EXPECT_EQ(State.CardServer, -1);
    restStep(State, Shared, rowX, rowY(2));
    EXPECT_EQ(State.CardServer, 2);
    leaveStep(State, Shared);
    EXPECT_EQ(State.CardServer, -1) << "the pointer left the window";
}

// Showing the card asks for both of its server's details at once: the players and the rules.
// (Server 3 is this test's alone: nothing else here asks it.)
TEST_F(CardTest, theCardAsksForThePlayersAndTheRules) {
    Shared.Statuses[3] = online("de_inferno", 1, 12, 9);
    sharedStep(State, Shared);
    ASSERT_EQ(copyDetails(3).Rules.State, DetailState::NotAsked);
    restStep(State, Shared, rowX, rowY(3));
    ASSERT_EQ(State.CardServer, 3);
    EXPECT_NE(copyDetails(3).Players.State, DetailState::NotAsked);
    EXPECT_NE(copyDetails(3).Rules.State, DetailState::NotAsked);
}

TEST_F(CardTest, escAClickElsewhereAndAPageChangePutItAway) {
    restStep(State, Shared, rowX, rowY(0));
    press(700, 560); // on the card: it stays
    EXPECT_EQ(State.CardServer, 0);
    press(700, 150);
    EXPECT_EQ(State.CardServer, -1) << "a click elsewhere";

    restStep(State, Shared, rowX, rowY(0));
    EXPECT_TRUE(keyStep(State, Shared, {keyEscape}));
    EXPECT_EQ(State.CardServer, -1);
    EXPECT_FALSE(keyStep(State, Shared, {keyEscape})) << "no card: Esc is the system's";

    restStep(State, Shared, rowX, rowY(0));
    Shared.Statuses[0] = online("de_inferno", 11, 32, 14); // a refresh: new statuses
    sharedStep(State, Shared);
    EXPECT_EQ(State.CardServer, 0) << "a refresh leaves the card";
    pageStep(State, Shared, gameCS16, pageServers);
    EXPECT_EQ(State.CardServer, -1) << "a page change";
}

TEST_F(CardTest, theKeyboardFocusOnAServersConnectShowsIt) {
    auto tabTo = [this](const Action& target) {
        for (int i = 0; i < 20 && !(State.Focused == target); ++i) keyStep(State, Shared, {keyTab});
        ASSERT_EQ(State.Focused, target);
    };
    tabTo({ActionKind::Connect, 0});
    EXPECT_EQ(State.CardServer, 0);
    EXPECT_TRUE(State.CardByKeyboard);
    moveStep(State, Shared, 700, 150);
    EXPECT_EQ(State.CardServer, 0) << "the pointer does not take the keyboard's card";
    keyStep(State, Shared, {keyTab}); // the offline server's PRIPOJIŤ
    EXPECT_EQ(State.CardServer, -1);
    keyStep(State, Shared, {keyTab});
    EXPECT_EQ(State.CardServer, 2);
    keyStep(State, Shared, {keyTab}); // on to quick row 3, not queried: no card
    EXPECT_EQ(State.CardServer, -1);
    keyStep(State, Shared, {keyTab, true});
    EXPECT_EQ(State.CardServer, 2);
    EXPECT_TRUE(keyStep(State, Shared, {keyEscape}));
    EXPECT_EQ(State.CardServer, -1);
}

// The card's server went offline at a refresh: the card is no longer shown, so Esc is the
// system's again and nothing is said or painted for a card no one sees go; the keyboard's card,
// whose PRIPOJIŤ keeps the focus, is back with its server.
TEST_F(CardTest, aCardWhoseServerWentOfflineIsNotThere) {
    restStep(State, Shared, rowX, rowY(0));
    ASSERT_EQ(State.CardServer, 0);
    Shared.Statuses[0] = offline(30); // a refresh: the card is not shown, which it tells
    sharedStep(State, Shared);
    takeAnnounced();
    takeInvalidateCount();
    EXPECT_FALSE(keyStep(State, Shared, {keyEscape})) << "no card on screen: the system's Esc";
    moveStep(State, Shared, 700, 150);
    EXPECT_EQ(State.CardServer, -1);
    EXPECT_EQ(takeAnnounced(), std::vector<std::string>{});
    EXPECT_EQ(takeInvalidateCount(), 0);

    Shared.Statuses[0] = online("de_dust2", 10, 32, 12);
    sharedStep(State, Shared);
    for (int i = 0; i < 20 && !(State.Focused == Action{ActionKind::Connect, 0}); ++i) {
        keyStep(State, Shared, {keyTab});
    }
    ASSERT_EQ(State.CardServer, 0);
    Shared.Statuses[0] = offline(30);
    sharedStep(State, Shared);
    EXPECT_FALSE(keyStep(State, Shared, {keyEscape}));
    Shared.Statuses[0] = online("de_dust2", 10, 32, 12);
    sharedStep(State, Shared);
    takeAnnounced();
    EXPECT_TRUE(keyStep(State, Shared, {keyEscape}));
    EXPECT_EQ(State.CardServer, -1);
    EXPECT_EQ(takeAnnounced(), std::vector<std::string>{"reorder"}) << "readers hear the shown card go";
}

} // namespace
