// Click handling (filled in by the click-table work).
#include "click.h"

void handleClick(int x, int y) {}
