// Host twin of the thread start: tests make starts fail as a system out of threads would.
#pragma once

// After `after` more starts succeed, the next `count` are refused (a negative count: every
// start from then on, until set again).
void refuseThreadStarts(int count, int after = 0);
