// Host twin of the deadline clock: the system's steady clock plus whatever tests moved it on.
#include "base/clock.h"
#include "base/clock_host.h"

#include <atomic>

namespace {

std::atomic<int64_t> movedOnNS{0};

// A wait looks at the moved clock at least this often: a test that moves it past a deadline
// sees the wait end a moment later, without the wait being told.
constexpr std::chrono::milliseconds lookAgain{2};

} // namespace

void advanceSteadyClock(std::chrono::nanoseconds by) { movedOnNS.fetch_add(by.count()); }

SteadyTime steadyNow() { return std::chrono::steady_clock::now() + std::chrono::nanoseconds(movedOnNS.load()); }

bool waitUntilDeadline(std::condition_variable& changed, std::unique_lock<std::mutex>& lock, SteadyTime deadline,
                       const std::function<bool()>& done) {
    while (!done()) {
        const SteadyTime now = steadyNow();
        if (now >= deadline) return done();
        changed.wait_for(lock, std::min<std::chrono::nanoseconds>(deadline - now, lookAgain));
    }
    return true;
}
