// Click handling: WM_LBUTTONUP → the action of the first rectangle that holds the point.
#pragma once

void handleClick(int x, int y);
