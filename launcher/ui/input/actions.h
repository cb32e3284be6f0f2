// What the window's actions do: the one path for clicks, keys and a reader's default action.
// UI thread; each reads the painted list (state.Frame) and returns what must happen outside.
#pragma once
#include "ui/input/effects.h"
#include "ui/input/window_state.h"

// Performs action: a page or game change in the window's state, or the hand-over to the shell,
// a refresh, a tool run or the update button's click it asks for.
Effects performAction(WindowState& state, const Action& action);

// A key's or a reader's action: performed only while a shown button of the painted list does it.
Effects performShownAction(WindowState& state, const Action& action);

// Shows page for game (the tools page only with Counter-Strike 1.6, else the overview): the one
// place where the selected game and the shown page change. A card goes with the page.
void showGamePage(WindowState& state, Game game, Page page);
