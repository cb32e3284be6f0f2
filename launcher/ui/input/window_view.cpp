// Building the window's view.
#include "ui/input/window_view.h"

#include "base/state.h"
#include "servers/status_table.h"

View buildView(const WindowState& state) {
    View view = makeView(state.SelectedGame, state.ActivePage, getDetectedPaths(), getUpdateState(),
                         refreshRunning.load(), copyStatuses());
    view.Focus = state.Focused;
    view.FocusCues = cuesShown(state);
    return view;
}
