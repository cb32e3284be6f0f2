// The window's mouse clicks.
#include "ui/input/pointer.h"

#include "ui/input/focus.h"
#include "ui/input/player_card.h"

void handlePress(WindowState& state, const Press& press, const DoubleClickLimits& limits) {
    const Elements& list = state.Frame.List;
    const int at = elementAt(list, press.Layout.X, press.Layout.Y);
    if (at < 0 || list[static_cast<size_t>(at)].Kind != ElementKind::PlayerCard) {
        hideCard(state); // a click elsewhere
    }
    const Action target = hitTest(press.Layout.X, press.Layout.Y, list);
    focusOnPress(state, target);
    pressOn(state.Clicks, target, press, limits);
}

Action completeClick(WindowState& state, int x, int y) {
    return releaseOn(state.Clicks, hitTest(x, y, state.Frame.List));
}

void cancelClick(WindowState& state) {
    cancelPress(state.Clicks);
}
