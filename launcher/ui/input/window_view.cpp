// Copying the shared state, and the window's view over a copy.
#include "ui/input/window_view.h"

#include "base/state.h"
#include "servers/details_table.h"
#include "servers/refresh.h"
#include "servers/status_table.h"

SharedCopy copySharedState(const WindowState& state) {
    SharedCopy copy{getDetectedPaths(), getUpdateState(), isRefreshRunning(), copyStatuses(), {}};
    if (state.CardServer >= 0) copy.Card = copyDetails(state.CardServer);
    return copy;
}

View windowView(const WindowState& state, const SharedCopy& shared) {
    View view = makeView(state.SelectedGame, state.ActivePage, shared.Paths, shared.Update, shared.Refreshing,
                         shared.Statuses);
    view.Focus = state.Focused;
    view.FocusCues = cuesShown(state);
    view.CardServer = state.CardServer;
    if (state.CardServer >= 0) view.Card = shared.Card;
    view.WaitServer = state.Wait.Server;
    view.Notice = waitNotice(state.Wait, shared.Statuses);
    return view;
}

ShownState shownState(const WindowState& state) {
    return {state.SelectedGame, state.ActivePage, state.Focused,        cuesShown(state),
            state.CardServer,   state.Wait.Server, state.Wait.Ended,     state.HasKeyboardFocus};
}
