// What the window's actions do: the one path for clicks, keys and a reader's default action.
// UI thread; shared is the shared state as the message that asks for the action copied it.
#pragma once
#include "ui/input/window_state.h"
#include "ui/input/window_view.h"

// Performs action: a page or game change, or a hand-over to the shell, a refresh, a tool run or
// the update button's click, each given what it acts on.
void performAction(WindowState& state, const SharedCopy& shared, const Action& action);

// A key's or a reader's action: performed only while a shown button of the window does it.
void performShownAction(WindowState& state, const SharedCopy& shared, const Action& action);

// Shows page for game (the tools page only with Counter-Strike 1.6, else the overview) and
// repaints: the one place where the selected game and the shown page change.
void showGamePage(WindowState& state, const SharedCopy& shared, Game game, Page page);
