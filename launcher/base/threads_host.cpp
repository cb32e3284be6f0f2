// Host twin of the thread start: std::thread (POSIX threads), the refusals a test asked for, and
// a count of the threads still running.
#include "base/threads_host.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#include "base/threads.h"

namespace {

// Starts detached std::threads, but first lets counters kept under one lock decide whether to
// refuse. refuseThreadStarts sets them, and startDetachedThread consults them through
// refuseThisStart before creating anything.
struct Refusals {
    std::mutex Lock;
    int After = 0;
    int Count = 0;
};
Refusals& refusals = *new Refusals;

// Threads started and not yet returned. Never destroyed: a thread may end while the program exits.
struct Running {
    std::mutex Lock;
    std::condition_variable Ended;
    int Count = 0;
};
Running& running = *new Running;

void countStart(int change) {
    {
        std::lock_guard guard(running.Lock);
        running.Count += change;
    }
    if (change < 0) running.Ended.notify_all();
}

bool refuseThisStart() {
    std::lock_guard guard(refusals.Lock);
    if (refusals.Count == 0) return false;
    if (refusals.After > 0) {
        --refusals.After;
        return false;
    }
    // A negative Count is never lowered, so refusals go on. With After 1 and Count 2, one start
    // passes and two fail.
    if (refusals.Count > 0) --refusals.Count;
    return true;
}

} // namespace

void refuseThreadStarts(int count, int after) {
    std::lock_guard guard(refusals.Lock);
    refusals.Count = count;
    refusals.After = after;
}

bool startDetachedThread(std::function<void()> body, std::string& why) {
    if (refuseThisStart()) {
        why = "refused";
        return false;
    }
    countStart(+1);
    try {
        std::thread([body = std::move(body)]() mutable {
            body();
            body = nullptr; // what it held goes with it
            countStart(-1);
        }).detach();
        return true;
    } catch (const std::system_error& e) {
        countStart(-1);
        why = e.what();
        return false;
    }
}

bool threadsEnded(int withinMS) {
    std::unique_lock lock(running.Lock);
    return running.Ended.wait_for(lock, std::chrono::milliseconds(withinMS), [] { return running.Count == 0; });
}
