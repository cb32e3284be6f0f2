// Host twin of the thread start: refuses the starts a test asked for.
#include "base/threads_host.h"

#include <mutex>

#include "base/threads.h"

namespace {

struct Refusals {
    std::mutex Lock;
    int After = 0;
    int Count = 0;
};
Refusals& refusals = *new Refusals;

} // namespace

void refuseThreadStarts(int count, int after) {
    std::lock_guard guard(refusals.Lock);
    refusals.Count = count;
    refusals.After = after;
}

bool threadStartAllowed() {
    std::lock_guard guard(refusals.Lock);
    if (refusals.Count == 0) return true;
    if (refusals.After > 0) {
        --refusals.After;
        return true;
    }
    if (refusals.Count > 0) --refusals.Count;
    return false;
}
