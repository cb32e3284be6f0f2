// Windows twin of the deadline clock: the system's steady clock (QueryPerformanceCounter).
#include "base/clock.h"

SteadyTime steadyNow() { return std::chrono::steady_clock::now(); }

bool waitUntilDeadline(std::condition_variable& changed, std::unique_lock<std::mutex>& lock, SteadyTime deadline,
                       const std::function<bool()>& done) {
    return changed.wait_until(lock, deadline, done);
}
