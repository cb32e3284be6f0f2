// The window's focus, and what readers hear of it.
#include "ui/input/focus.h"

#include "base/repaint.h"
#include "ui/a11y/announce.h"
#include "ui/a11y/reader.h"
#include "ui/input/player_card.h"
#include "ui/view/focus_order.h"

namespace {

Elements listOf(const WindowState& state, const SharedCopy& shared) {
    return elements(windowView(state, shared));
}

// Readers hear of a focus only when it lands on another child: a page change that keeps the
// focus on its button says nothing twice.
void announceIfMoved(WindowState& state, const Elements& list) {
    const int child = reportedFocus(readerChildren(list), state.HasKeyboardFocus);
    if (child != state.AnnouncedChild && child != 0) {
        announceFocus(state.Window, child);
    }
    state.AnnouncedChild = child;
}

void announceContentOf(const WindowState& state, const Elements& list) {
    announceContent(state.Window, static_cast<int>(readerChildren(list).size()));
}

} // namespace

void moveFocus(WindowState& state, const SharedCopy& shared, bool backwards) {
    const Elements list = listOf(state, shared);
    state.Focused = movedFocus(focusOrder(list), state.Focused, backwards);
    state.Cues = true;
    invalidate();
    announceIfMoved(state, listOf(state, shared));
    cardFollowsFocus(state, shared);
}

void focusOnPress(WindowState& state, const SharedCopy& shared, const Action& target) {
    if (state.Cues) {
        state.Cues = false;
        if (!state.CuesAlways) invalidate();
    }
    if (target.Kind != ActionKind::None) {
        state.Focused = target;
        announceIfMoved(state, listOf(state, shared));
    }
}

// One element list for the whole step: the focus it keeps and what readers are told agree.
void keepFocusShown(WindowState& state, const SharedCopy& shared) {
    const Elements list = listOf(state, shared);
    state.Focused = keptFocus(focusOrder(list), state.Focused);
    announceContentOf(state, list);
    announceIfMoved(state, listOf(state, shared));
}

void announceContentChanged(const WindowState& state, const SharedCopy& shared) {
    announceContentOf(state, listOf(state, shared));
}

void focusTarget(WindowState& state, const SharedCopy& shared, const Action& target) {
    if (!isShownButton(listOf(state, shared), target)) {
        return;
    }
    state.Focused = target;
    if (cuesShown(state)) {
        invalidate();
    }
    announceIfMoved(state, listOf(state, shared));
    cardFollowsFocus(state, shared);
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

void setKeyboardFocus(WindowState& state, const SharedCopy& shared, bool has) {
    state.HasKeyboardFocus = has;
    announceIfMoved(state, listOf(state, shared));
}
