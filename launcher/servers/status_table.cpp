// The status table behind its reader/writer lock; each entry keeps the stamp of its result.
#include "status_table.h"

#include <atomic>
#include <mutex>
#include <shared_mutex>

namespace {

struct StatusTable {
    std::shared_mutex Lock;
    std::vector<ServerStatus> Statuses = std::vector<ServerStatus>(servers.size());
    std::vector<uint64_t> Stamps = std::vector<uint64_t>(servers.size());
};

// Made at its first use (the catalogue it is sized by is ready then, whatever the order of
// static initialisation), never destroyed: a refresh may still store its results while the
// process exits.
StatusTable& statusTable() {
    static StatusTable& made = *new StatusTable;
    return made;
}

std::atomic<uint64_t> lastStamp{0};

// Under the write lock.
void storeIfNewer(StatusTable& table, size_t index, const ServerStatus& status, uint64_t stamp) {
    if (index >= table.Statuses.size() || stamp <= table.Stamps[index]) return;
    table.Statuses[index] = status;
    table.Stamps[index] = stamp;
}

} // namespace

std::vector<ServerStatus> copyStatuses() {
    std::shared_lock lock(statusTable().Lock);
    return statusTable().Statuses;
}

uint64_t newStatusStamp() {
    return lastStamp.fetch_add(1) + 1;
}

void storeStatuses(const std::vector<ServerStatus>& table, const std::vector<uint64_t>& stamps) {
    std::unique_lock lock(statusTable().Lock);
    for (size_t i = 0; i < table.size() && i < stamps.size(); ++i) {
        storeIfNewer(statusTable(), i, table[i], stamps[i]);
    }
}

void storeStatus(int64_t index, const ServerStatus& status, uint64_t stamp) {
    if (index < 0) return;
    std::unique_lock lock(statusTable().Lock);
    storeIfNewer(statusTable(), static_cast<size_t>(index), status, stamp);
}
