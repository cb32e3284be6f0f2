// The window's view: the shared state copied once, and the view of the window's state over a
// copy.
#include <gtest/gtest.h>


#include "../../support/shared_copies.h"
#include "../../support/statuses.h"
#include "base/state.h"
#include "servers/details_table.h"
#include "../../support/posted.h"
#include "servers/status_table.h"
#include "ui/input/window_view.h"

namespace {

TEST(CopySharedState, takesEachTableAsItIs) {
    setDetectedPaths("C:\\Steam", "", "C:\\CS2");
    setUpdateState(updateFailed, UpdateManifest{});
    std::vector<ServerStatus> table(servers.size());
    table[7] = online("de_nuke", 3, 12, 8);
    storeStatusesNow(table);
    const SharedCopy copy = copySharedState(WindowState{});
    EXPECT_EQ(copy.Paths.CS2, "C:\\CS2");
    EXPECT_EQ(copy.Update.State, updateFailed);
    EXPECT_FALSE(copy.Refreshing) << "no refresh runs";
    EXPECT_EQ(copy.Statuses, table);
    EXPECT_EQ(copy.Card, ServerDetails{}) << "no card, no details";
    WindowState withCard;
    withCard.CardServer = 5;
    // The card's details, once its queries have stored them; no other server's. (Server 5 is
    // this test's alone.)
    hwndMain.store(reinterpret_cast<WindowHandle>(0x1234));
    takePostedMessages();
    requestDetails(detailsTable(), 5,
                   {[](const Server&) { return PlayerQueryResult{}; },
                    [](const Server&) { return RulesQueryResult{true, {"de_nuke", "12:34"}}; }},
                   std::chrono::steady_clock::now());
    for (int stored = 0; stored < 2;) {
        const std::vector<unsigned> posted = postedUntil(msgDetailsDone);
        ASSERT_FALSE(posted.empty());
        stored += static_cast<int>(posted.size());
    }
    hwndMain.store(nullptr);
    EXPECT_EQ(copySharedState(withCard).Card.Rules.NextMap, "de_nuke");

    setDetectedPaths("", "", "");
    setUpdateState(updateIdle, UpdateManifest{});
    storeStatusesNow(std::vector<ServerStatus>(servers.size()));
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
    shared.Card.Players.State = DetailState::Answered;
    shared.Card.Rules = {DetailState::Answered, "de_nuke", "12:34", {}};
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
    EXPECT_EQ(view.Card, shared.Card) << "the card's own details";
    state.CardServer = -1;
    EXPECT_EQ(windowView(state, shared).Card, ServerDetails{}) << "no card, no details";
    state.CardServer = 7;
    state.ActivePage = pageTools; // asked for with Counter-Strike 2: the overview
    EXPECT_EQ(windowView(state, shared).ActivePage, pageOverview);
}

} // namespace
