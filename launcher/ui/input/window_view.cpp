// Copying the shared state, and the window's view over a copy.
#include "ui/input/window_view.h"

#include "base/state.h"
#include "servers/player_table.h"
#include "servers/refresh.h"
#include "servers/status_table.h"

SharedCopy copySharedState() {
    return SharedCopy{getDetectedPaths(), getUpdateState(), isRefreshRunning(), copyStatuses(),
                      copyPlayerLists()};
}

View windowView(const WindowState& state, const SharedCopy& shared) {
    View view = makeView(state.SelectedGame, state.ActivePage, shared.Paths, shared.Update, shared.Refreshing,
                         shared.Statuses);
    view.Focus = state.Focused;
    view.FocusCues = cuesShown(state);
    view.CardServer = state.CardServer;
    const size_t card = static_cast<size_t>(state.CardServer);
    if (state.CardServer >= 0 && card < shared.PlayerLists.size()) view.CardList = shared.PlayerLists[card];
    return view;
}
