// Doing what a step's handler asked of the world outside the window's state (effects.h).
#pragma once
#include "ui/input/effects.h"
#include "ui/input/window_state.h"

// Does each effect in order (UI thread). The full server's question is answered here (a modal
// task dialog) and its answer's step run; returns whether anything was done, which may have
// changed the shared state the next list shows.
bool runEffects(WindowState& state, const Effects& effects);
