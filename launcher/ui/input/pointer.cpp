// The window's mouse clicks.
#include "ui/input/pointer.h"

#include "ui/input/actions.h"
#include "ui/input/focus.h"
#include "ui/input/player_card.h"
#include "ui/view/elements.h"

void handlePress(WindowState& state, const SharedCopy& shared, const Press& press,
                 const DoubleClickLimits& limits) {
    const Elements list = elements(windowView(state, shared));
    const int at = elementAt(list, press.Layout.X, press.Layout.Y);
    if (at < 0 || list[static_cast<size_t>(at)].Kind != ElementKind::PlayerCard) {
        hideCard(state, shared); // a click elsewhere
    }
    const Action target = hitTest(press.Layout.X, press.Layout.Y, list);
    focusOnPress(state, shared, target);
    pressOn(state.Clicks, target, press, limits);
}

Action completeClick(WindowState& state, const SharedCopy& shared, int x, int y) {
    return releaseOn(state.Clicks, hitTest(x, y, windowView(state, shared)));
}

void cancelClick(WindowState& state) {
    cancelPress(state.Clicks);
}

void handleClick(WindowState& state, const SharedCopy& shared, int x, int y) {
    performAction(state, shared, completeClick(state, shared, x, y));
}
