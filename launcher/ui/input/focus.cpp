// The window's focus, and what readers hear of it.
#include "ui/input/focus.h"

#include "base/state.h"
#include "ui/a11y/announce.h"
#include "ui/a11y/reader.h"
#include "ui/input/player_card.h"
#include "ui/input/window_view.h"
#include "ui/view/focus_order.h"

namespace {

// Readers hear of a focus only when it lands on another child: a page change that keeps the
// focus on its button says nothing twice.
// Nothing is said while the window lacks the keyboard focus: a reader would move its attention
// to a window the user is not in.
void announceIfMoved(WindowState& state, const Elements& list) {
    int child = state.HasKeyboardFocus ? childIdOf(readerChildren(list), state.Focused) : 0;
    if (child != state.AnnouncedChild && child != 0) {
        announceFocus(state.Window, child);
    }
    state.AnnouncedChild = child;
}

void announceContentOf(const WindowState& state, const Elements& list) {
    announceContent(state.Window, static_cast<int>(readerChildren(list).size()));
}

} // namespace

void moveFocus(WindowState& state, bool backwards) {
    const Elements list = elements(buildView(state));
    state.Focused = movedFocus(focusOrder(list), state.Focused, backwards);
    state.Cues = true;
    invalidate();
    announceIfMoved(state, list);
    cardFollowsFocus(state);
}

void focusOnPress(WindowState& state, const Action& target) {
    if (state.Cues) {
        state.Cues = false;
        if (!state.CuesAlways) invalidate();
    }
    if (target.Kind != ActionKind::None) {
        state.Focused = target;
        announceIfMoved(state, elements(buildView(state)));
    }
}

// One element list for the whole step: the focus it keeps and what readers are told agree.
void keepFocusShown(WindowState& state) {
    const Elements list = elements(buildView(state));
    state.Focused = keptFocus(focusOrder(list), state.Focused);
    announceContentOf(state, list);
    announceIfMoved(state, list);
}

void announceContentChanged(const WindowState& state) {
    announceContentOf(state, elements(buildView(state)));
}

void focusTarget(WindowState& state, const Action& target) {
    const Elements list = elements(buildView(state));
    if (!isShownButton(list, target)) {
        return;
    }
    state.Focused = target;
    if (cuesShown(state)) {
        invalidate();
    }
    announceIfMoved(state, list);
    cardFollowsFocus(state);
}

void applyUiState(WindowState& state, UiStateChange change) {
    const bool show = change == UiStateChange::Show;
    if (state.Cues != show) {
        state.Cues = show;
        invalidate();
    }
}

void setCuesAlways(WindowState& state, bool always) {
    if (state.CuesAlways != always) {
        state.CuesAlways = always;
        invalidate();
    }
}

void setKeyboardFocus(WindowState& state, bool has) {
    state.HasKeyboardFocus = has;
    announceIfMoved(state, elements(buildView(state)));
}
