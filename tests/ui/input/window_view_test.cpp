// The window's view: the shared state copied once, and the view of the window's state over a
// copy.
#include <gtest/gtest.h>

#include <thread>

#include "../../support/shared_copies.h"
#include "../../support/statuses.h"
#include "base/state.h"
#include "servers/rules_table.h"
#include "servers/status_table.h"
#include "ui/input/window_view.h"

namespace {

TEST(CopySharedState, takesEachTableAsItIs) {
    setDetectedPaths("C:\\Steam", "", "C:\\CS2");
    setUpdateState(updateFailed, UpdateManifest{});
    std::vector<ServerStatus> table(servers.size());
    table[7] = online("de_nuke", 3, 12, 8);
    storeStatuses(table);
    const SharedCopy copy = copySharedState(WindowState{});
    EXPECT_EQ(copy.Paths.CS2, "C:\\CS2");
    EXPECT_EQ(copy.Update.State, updateFailed);
    EXPECT_FALSE(copy.Refreshing) << "no refresh runs";
    EXPECT_EQ(copy.Statuses, table);
    EXPECT_EQ(copy.CardServer, -1) << "no card, no list";
    WindowState withCard;
    withCard.CardServer = 5;
    EXPECT_EQ(copySharedState(withCard).CardServer, 5);
    // The card's rules, once its query has stored them; no other server's. (Server 5 is this
    // test's alone.)
    requestRules(5, [](const Server&) { return RulesQueryResult{true, {"de_nuke", "12:34"}}; },
                 std::chrono::steady_clock::now());
    for (int i = 0; i < 500 && copyServerRules(5).State == DetailState::Loading; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(copySharedState(withCard).CardRules.NextMap, "de_nuke");
    EXPECT_EQ(copy.CardRules, ServerRules{});

    setDetectedPaths("", "", "");
    setUpdateState(updateIdle, UpdateManifest{});
    storeStatuses(std::vector<ServerStatus>(servers.size()));
}

TEST(WindowView, theWindowsStateOverACopy) {
    WindowState state;
    state.SelectedGame = gameCS2;
    state.ActivePage = pageServers;
    state.Focused = {ActionKind::Refresh};
    state.Cues = true;
    state.CardServer = 7;
    SharedCopy shared = startCopy();
    shared.Paths.CS2 = "C:\\CS2";
    shared.Update.State = updateFailed;
    shared.Refreshing = true;
    shared.Statuses[7] = online("de_nuke", 3, 12, 8);
    shared.CardServer = 7;
    shared.CardList.State = DetailState::Answered;
    shared.CardRules = {DetailState::Answered, "de_nuke", "12:34", {}};
    View view = windowView(state, shared);
    EXPECT_EQ(view.SelectedGame, gameCS2);
    EXPECT_EQ(view.ActivePage, pageServers);
    EXPECT_EQ(view.Paths.CS2, "C:\\CS2");
    EXPECT_EQ(view.Update, updateFailed);
    EXPECT_TRUE(view.Refreshing);
    EXPECT_EQ(view.Statuses, std::vector<ServerStatus>{online("de_nuke", 3, 12, 8)});
    EXPECT_EQ(view.Focus, (Action{ActionKind::Refresh}));
    EXPECT_TRUE(view.FocusCues);
    EXPECT_EQ(view.CardServer, 7);
    EXPECT_EQ(view.Card.Players.State, DetailState::Answered) << "the card's own list";
    EXPECT_EQ(view.Card.Rules, shared.CardRules) << "and its own rules";
    state.CardServer = 6; // shown during the message: its details are being asked for
    EXPECT_EQ(windowView(state, shared).CardList.State, DetailState::NotAsked);
    EXPECT_EQ(windowView(state, shared).CardRules, ServerRules{});
    state.CardServer = 7;
    state.ActivePage = pageTools; // asked for with Counter-Strike 2: the overview
    EXPECT_EQ(windowView(state, shared).ActivePage, pageOverview);
}

} // namespace
