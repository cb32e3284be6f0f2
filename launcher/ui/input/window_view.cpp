// Building the window's view.
#include "ui/input/window_view.h"

#include "base/state.h"
#include "servers/player_table.h"
#include "servers/status_table.h"

View buildView(const WindowState& state) {
    View view = makeView(state.SelectedGame, state.ActivePage, getDetectedPaths(), getUpdateState(),
                         refreshRunning.load(), copyStatuses());
    view.Focus = state.Focused;
    view.FocusCues = cuesShown(state);
    view.CardServer = state.CardServer;
    if (state.CardServer >= 0) view.CardList = copyPlayerList(state.CardServer);
    return view;
}
