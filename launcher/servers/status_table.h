// The status table: one ServerStatus per catalogue entry, written by each refresh as a whole
// and, for the one server a slot wait watches, by that wait's checks. Its lock is its own: the
// table is reached only through these functions.
#pragma once
#include <cstdint>
#include <vector>

#include "catalogue.h"

// A copy of the whole table, taken under the read lock. Any thread.
std::vector<ServerStatus> copyStatuses();

// When a query's result became known, as a number that only grows: a later result has a greater
// stamp. Any thread; taken the moment the query returns.
uint64_t newStatusStamp();

// Writes, under the write lock, every entry whose stamp is newer than the one it holds: a
// refresh that ends after a slot check keeps the check's newer result for that server, and a
// check that ends after a refresh stored a newer one is dropped. One stamp per entry.
void storeStatuses(const std::vector<ServerStatus>& table, const std::vector<uint64_t>& stamps);
// One entry, under the same rule (a slot check).
void storeStatus(int64_t index, const ServerStatus& status, uint64_t stamp);
