// The window's keyboard focus: moves, a press that takes it, a page change that keeps it, and
// what readers are told of it. UI thread; the order itself is ui/view/focus_order.h.
#pragma once
#include "ui/input/window_state.h"

// Tab / Shift+Tab: the next (previous) target, wrapping; the keyboard cues show.
void moveFocus(WindowState& state, bool backwards);
// A mouse press: the keyboard cues hide, and a press on a target gives it the focus, as a
// push button takes it.
void focusOnPress(WindowState& state, const Action& target);
// After game and page change (showGamePage): the focus follows the shown targets and readers
// are told that the content changed.
void keepFocusShown(WindowState& state);
// New statuses, paths or update state: readers re-read the children (names and order).
void announceContentChanged(const WindowState& state);
// A reader's request to focus a target (accSelect); ignored when it is not shown.
void focusTarget(WindowState& state, const Action& target);
