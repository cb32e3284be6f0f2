// The end of one step of the window (one message): the view and its element list built once from
// the window's state and one copy of the shared state, kept as the painted list; a repaint when
// the list changed, and what readers are told worked out by comparing it with the last one.
#pragma once
#include "ui/input/effects.h"
#include "ui/input/window_state.h"

// Whether the window's own state changed since the painted list was built (the list must then
// be built again); a message that changed neither it nor the shared state builds nothing.
bool windowChanged(const WindowState& state);

// Builds the view and the list once over shared (copied after the step's effects ran), keeps
// the focus on a shown target, repaints if anything drawn changed, tells readers what changed,
// and keeps the list as the painted one.
void endStep(WindowState& state, const SharedCopy& shared);

// A whole step after its handler: its effects run, then, when they ran, the window's state
// changed or sharedChanged (a background result), the shared state is copied once and the step
// ended. Nothing changed: nothing is built or painted.
void finishStep(WindowState& state, const Effects& effects, bool sharedChanged = false);
