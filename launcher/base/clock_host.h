// Host twin of the deadline clock: a test moves it forward to pass a deadline at once.
#pragma once
#include <chrono>

// From now on steadyNow() reads by this much later; a wait for a deadline that has now passed
// ends within a few milliseconds. The clock never goes back.
void advanceSteadyClock(std::chrono::nanoseconds by);
