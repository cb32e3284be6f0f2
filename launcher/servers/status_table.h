// The status table: one ServerStatus per catalogue entry, replaced whole by each refresh.
#pragma once
#include <shared_mutex>
#include <vector>

#include "catalogue.h"

// Written only by the refresh coordinator under the write lock; the window's view copies it
// under the read lock (copyStatuses). Never destroyed.
extern std::vector<ServerStatus>& statuses;
extern std::shared_mutex& statusLock;

// A copy of the whole status table, taken under the read lock: one refresh's results.
std::vector<ServerStatus> copyStatuses();
