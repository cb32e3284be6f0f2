// The slot check: one query on a thread of its own, its result stored and handed over.
#include "slot_check.h"

#include <atomic>
#include <mutex>

#include "a2s.h"
#include "base/state.h"
#include "base/threads.h"
#include "status_table.h"

namespace {

// One check at a time: set by compare-and-swap when one is accepted, cleared once its result
// is stored.
std::atomic<bool> checkRunning{false};

// What the window's checks ask. UI thread only.
SlotQueryFn windowsQuery = queryServer;

struct LatestCheck {
    std::mutex Lock;
    std::optional<SlotCheck> Result;
};

// Never destroyed: a check may still store its result while the process exits.
LatestCheck& latestCheck() {
    static LatestCheck& made = *new LatestCheck;
    return made;
}

void runCheck(int64_t index, SlotQueryFn query) {
    ServerStatus status = query(servers[static_cast<size_t>(index)]);
    // Stamped when known: a refresh that was under way keeps this newer result for the row.
    storeStatus(index, status, newStatusStamp());
    {
        std::lock_guard guard(latestCheck().Lock);
        latestCheck().Result = SlotCheck{index, std::move(status)};
    }
    checkRunning.store(false);
    postUI(msgSlotCheckDone);
}

} // namespace

bool requestSlotCheck(int64_t index) {
    return requestSlotCheck(index, windowsQuery);
}

void setSlotQuery(SlotQueryFn query) {
    windowsQuery = query;
}

bool requestSlotCheck(int64_t index, SlotQueryFn query) {
    if (index < 0 || static_cast<size_t>(index) >= servers.size()) return false;
    bool idle = false;
    if (!checkRunning.compare_exchange_strong(idle, true)) return false;
    // A start the system refuses says so itself; the next tick asks again.
    if (startThread("the slot check of " + servers[static_cast<size_t>(index)].Name,
                    [index, query] { runCheck(index, query); })) {
        return true;
    }
    checkRunning.store(false);
    return false;
}

std::optional<SlotCheck> takeSlotCheck() {
    std::lock_guard guard(latestCheck().Lock);
    std::optional<SlotCheck> taken;
    taken.swap(latestCheck().Result);
    return taken;
}

bool isSlotCheckRunning() {
    return checkRunning.load();
}
