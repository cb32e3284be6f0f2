// The slot wait's check: the ordinary status query of one server, asked for by the window every
// few seconds while it waits for a slot there, one check in flight at a time. Its result is
// stored in the status table (the server's row shows it) and handed to the window
// (msgSlotCheckDone), which gives it to the wait.
#pragma once
#include <optional>

#include "catalogue.h"

struct SlotCheck {
    int64_t Index = -1; // the server's catalogue position
    ServerStatus Status;

    bool operator==(const SlotCheck&) const = default;
};

// UI thread: checks the server at catalogue position index on a thread of its own; dropped
// (false) while a check runs, for a position outside the catalogue and when the system refuses
// the thread. query is the tests' (queryServer otherwise).
using SlotQueryFn = ServerStatus (*)(Server server);
bool requestSlotCheck(int64_t index);
bool requestSlotCheck(int64_t index, SlotQueryFn query);
// What requestSlotCheck(index) asks: queryServer, or a test's query in its place (so a test of
// the window asks no real server on the shared loopback ports). UI thread.
void setSlotQuery(SlotQueryFn query);

// The latest check's result, once: none when no check has ended since the last take. UI thread,
// on msgSlotCheckDone.
std::optional<SlotCheck> takeSlotCheck();

// Whether a check runs now. Any thread.
bool isSlotCheckRunning();
