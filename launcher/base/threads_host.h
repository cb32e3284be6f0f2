// Host twin of the thread start: tests make starts fail as a system out of threads would, and
// wait for the threads started to end.
#pragma once

// After `after` more starts succeed, the next `count` are refused (a negative count: every
// start from then on, until set again).
void refuseThreadStarts(int count, int after = 0);

// Waits until every thread started so far has returned, withinMS at most; false if one still
// runs then. A background run's last step is done once its thread has returned, so nothing of
// it is left to reach a later test.
bool threadsEnded(int withinMS);
