// Click handling: WM_LBUTTONUP → the action of the first element of the view that holds the point.
#pragma once
#include "base/types.h"
#include "click_table.h"

void handleClick(int x, int y);

// Performs one action of the click table (UI thread).
void performClick(const ClickAction& action);

// Shows page for game (the tools page only with Counter-Strike 1.6, else the overview) and
// repaints: the one place where selectedGame and activePage change.
void showGamePage(Game game, Page page);
