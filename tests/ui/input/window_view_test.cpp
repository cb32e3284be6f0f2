// The window's view: its own state and copies of the shared tables.
#include <gtest/gtest.h>

#include "../../support/statuses.h"
#include "base/state.h"
#include "servers/status_table.h"
#include "ui/input/window_view.h"

namespace {

TEST(WindowView, readsTheWindowsStateAndTheSharedTables) {
    WindowState state;
    state.SelectedGame = gameCS2;
    state.ActivePage = pageServers;
    state.Focused = {ActionKind::Refresh};
    state.Cues = true;
    setDetectedPaths("C:\\Steam", "", "C:\\CS2");
    setUpdateState(updateFailed, UpdateManifest{});
    refreshRunning.store(true);
    {
        std::unique_lock lock(statusLock);
        statuses[7] = online("de_nuke", 3, 12, 8);
    }
    View view = windowView(state, copySharedState());
    EXPECT_EQ(view.SelectedGame, gameCS2);
    EXPECT_EQ(view.ActivePage, pageServers);
    EXPECT_EQ(view.Paths.CS2, "C:\\CS2");
    EXPECT_EQ(view.Update, updateFailed);
    EXPECT_TRUE(view.Refreshing);
    EXPECT_EQ(view.Statuses, std::vector<ServerStatus>{online("de_nuke", 3, 12, 8)});
    EXPECT_EQ(view.Focus, (Action{ActionKind::Refresh}));
    EXPECT_TRUE(view.FocusCues);

    refreshRunning.store(false);
    setDetectedPaths("", "", "");
    setUpdateState(updateIdle, UpdateManifest{});
    {
        std::unique_lock lock(statusLock);
        statuses[7] = ServerStatus{};
    }
}

} // namespace
