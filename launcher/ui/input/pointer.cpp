// The window's mouse clicks.
#include "ui/input/pointer.h"

#include "ui/input/actions.h"
#include "ui/input/focus.h"
#include "ui/input/player_card.h"
#include "ui/input/window_view.h"
#include "ui/view/elements.h"

void handlePress(WindowState& state, const Press& press, const DoubleClickLimits& limits) {
    if (!onCard(state, press.Layout.X, press.Layout.Y)) hideCard(state); // a click elsewhere
    Action target = hitTest(press.Layout.X, press.Layout.Y, buildView(state));
    focusOnPress(state, target);
    pressOn(state.Clicks, target, press, limits);
}

Action completeClick(WindowState& state, int x, int y) {
    return releaseOn(state.Clicks, hitTest(x, y, buildView(state)));
}

void cancelClick(WindowState& state) {
    cancelPress(state.Clicks);
}

void handleClick(WindowState& state, int x, int y) {
    performAction(state, completeClick(state, x, y));
}
