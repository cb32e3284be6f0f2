// The status table: one ServerStatus per catalogue entry, replaced whole by each refresh. Its
// lock is its own: the table is reached only through these functions.
#pragma once
#include <vector>

#include "catalogue.h"

// A copy of the whole table, taken under the read lock: one refresh's results. Any thread.
std::vector<ServerStatus> copyStatuses();

// Replaces the whole table, one status per catalogue entry, under the write lock (the refresh
// coordinator; tests).
void storeStatuses(const std::vector<ServerStatus>& table);
