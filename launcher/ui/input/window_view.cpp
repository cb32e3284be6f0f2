// Copying the shared state, and the window's view over a copy.
#include "ui/input/window_view.h"

#include "base/state.h"
#include "servers/player_table.h"
#include "servers/refresh.h"
#include "servers/rules_table.h"
#include "servers/status_table.h"

SharedCopy copySharedState(const WindowState& state) {
    SharedCopy copy{getDetectedPaths(), getUpdateState(), isRefreshRunning(), copyStatuses(), -1, {}, {}};
    if (state.CardServer >= 0) {
        copy.CardServer = state.CardServer;
        copy.CardList = copyPlayerList(state.CardServer);
        copy.CardRules = copyServerRules(state.CardServer);
    }
    return copy;
}

View windowView(const WindowState& state, const SharedCopy& shared) {
    View view = makeView(state.SelectedGame, state.ActivePage, shared.Paths, shared.Update, shared.Refreshing,
                         shared.Statuses);
    view.Focus = state.Focused;
    view.FocusCues = cuesShown(state);
    view.CardServer = state.CardServer;
    if (state.CardServer >= 0 && state.CardServer == shared.CardServer) {
        view.CardList = shared.CardList;
        view.CardRules = shared.CardRules;
    }
    view.WaitServer = state.Wait.Server;
    view.Notice = waitNotice(state.Wait);
    return view;
}
