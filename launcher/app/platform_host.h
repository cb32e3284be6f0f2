// Host twin of the window side of the shared state: what postUI and invalidate would have
// done, recorded so that tests can see it. Thread-safe.
#pragma once
#include <vector>

std::vector<unsigned> takePostedMessages();
int takeInvalidateCount();
