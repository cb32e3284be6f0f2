// The slot check: one query on a thread of its own, its result stored in the status table.
#include "slot_check.h"

#include <atomic>

#include "a2s.h"
#include "base/state.h"
#include "base/threads.h"
#include "status_table.h"

namespace {

// One check at a time: set by compare-and-swap when one is accepted, cleared once its result
// is stored.
std::atomic<bool> checkRunning{false};

void runCheck(int64_t index, SlotQueryFn query) {
    const ServerStatus status = query(servers[static_cast<size_t>(index)]);
    // Stamped when known: a refresh that was under way keeps this newer result for the row.
    storeStatus(index, status, newStatusStamp());
    checkRunning.store(false);
    postUI(msgSlotCheckDone, static_cast<uint64_t>(index));
}

} // namespace

bool requestSlotCheck(int64_t index) {
    return requestSlotCheck(index, queryServer);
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
