// The window's focus.
#include "ui/input/focus.h"

#include "ui/input/player_card.h"
#include "ui/view/focus_order.h"

Effects moveFocus(WindowState& state, bool backwards) {
    state.Focused = movedFocus(focusOrder(state.Frame.List), state.Focused, backwards);
    state.Cues = true;
    return cardFollowsFocus(state);
}

void focusOnPress(WindowState& state, const Action& target) {
    state.Cues = false;
    if (target.Kind != ActionKind::None) state.Focused = target;
}

Effects focusTarget(WindowState& state, const Action& target) {
    if (!isShownButton(state.Frame.List, target)) return {};
    state.Focused = target;
    return cardFollowsFocus(state);
}

void applyUiState(WindowState& state, UiStateChange change) {
    state.Cues = change == UiStateChange::Show;
}

void setCuesAlways(WindowState& state, bool always) {
    state.CuesAlways = always;
}

void setKeyboardFocus(WindowState& state, bool has) {
    state.HasKeyboardFocus = has;
}
