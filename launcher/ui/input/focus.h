// The window's keyboard focus: moves, a press that takes it, a reader's request. UI thread; each
// reads the painted list. What readers hear of it is worked out at the end of the step
// (ui/input/step.h); the order itself is ui/view/focus_order.h.
#pragma once
#include "ui/input/effects.h"
#include "ui/input/window_state.h"

// Tab / Shift+Tab: the next (previous) target, wrapping; the keyboard cues show.
Effects moveFocus(WindowState& state, bool backwards);
// A mouse press: the keyboard cues hide, and a press on a target gives it the focus, as a
// push button takes it.
void focusOnPress(WindowState& state, const Action& target);
// A reader's request to focus a target (accSelect); ignored when it is not shown.
Effects focusTarget(WindowState& state, const Action& target);

// WM_UPDATEUISTATE for the focus mark (UISF_HIDEFOCUS): clearing it shows the cues, setting it
// hides them, as the system asks of every control.
enum class UiStateChange { Show, Hide };
void applyUiState(WindowState& state, UiStateChange change);
// The system's "always show keyboard cues" setting, at start and when it changes.
void setCuesAlways(WindowState& state, bool always);

// The window gained or lost the keyboard focus: readers hear of the focused target again when
// it comes back, and of none while it is away.
void setKeyboardFocus(WindowState& state, bool has);
