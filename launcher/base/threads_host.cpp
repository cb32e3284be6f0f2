// Host twin of the thread start: std::thread (POSIX threads), and the refusals a test asked for.
#include "base/threads_host.h"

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
    try {
        std::thread(std::move(body)).detach();
        return true;
    } catch (const std::system_error& e) {
        why = e.what();
        return false;
    }
}
