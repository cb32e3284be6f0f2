// The window's keyboard focus: moves, a press that takes it, a page change that keeps it, and
// what readers are told of it. UI thread; the order itself is ui/view/focus_order.h. Each call
// reads the shared state from the copy its message took.
#pragma once
#include "ui/input/window_state.h"
#include "ui/input/window_view.h"

// Tab / Shift+Tab: the next (previous) target, wrapping; the keyboard cues show.
void moveFocus(WindowState& state, const SharedCopy& shared, bool backwards);
// A mouse press: the keyboard cues hide, and a press on a target gives it the focus, as a
// push button takes it.
void focusOnPress(WindowState& state, const SharedCopy& shared, const Action& target);
// After game and page change (showGamePage): the focus follows the shown targets and readers
// are told that the content changed.
void keepFocusShown(WindowState& state, const SharedCopy& shared);
// New statuses, paths or update state: readers re-read the children (names and order).
void announceContentChanged(const WindowState& state, const SharedCopy& shared);
// A reader's request to focus a target (accSelect); ignored when it is not shown.
void focusTarget(WindowState& state, const SharedCopy& shared, const Action& target);

// WM_UPDATEUISTATE for the focus mark (UISF_HIDEFOCUS): clearing it shows the cues, setting it
// hides them, as the system asks of every control.
enum class UiStateChange { Show, Hide };
void applyUiState(WindowState& state, UiStateChange change);
// The system's "always show keyboard cues" setting, at start and when it changes.
void setCuesAlways(WindowState& state, bool always);

// The window gained or lost the keyboard focus: readers hear of the focused target again when
// it comes back, and of none while it is away.
void setKeyboardFocus(WindowState& state, const SharedCopy& shared, bool has);
