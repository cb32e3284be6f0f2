// The status table behind its reader/writer lock.
#include "status_table.h"

#include <mutex>
#include <shared_mutex>

namespace {

struct StatusTable {
    std::shared_mutex Lock;
    std::vector<ServerStatus> Statuses = std::vector<ServerStatus>(servers.size());
};

// Made at its first use (the catalogue it is sized by is ready then, whatever the order of
// static initialisation), never destroyed: a refresh may still store its results while the
// process exits.
StatusTable& statusTable() {
    static StatusTable& made = *new StatusTable;
    return made;
}

} // namespace

std::vector<ServerStatus> copyStatuses() {
    std::shared_lock lock(statusTable().Lock);
    return statusTable().Statuses;
}

void storeStatuses(const std::vector<ServerStatus>& statuses) {
    std::unique_lock lock(statusTable().Lock);
    statusTable().Statuses = statuses;
}
