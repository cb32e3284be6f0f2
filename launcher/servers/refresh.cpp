// Status refresh (filled in by the servers work).
#include "refresh.h"

void startRefresh() {}
