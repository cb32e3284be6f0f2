// The slot wait's check: the ordinary status query of one server, asked for by the window every
// few seconds while it waits for a slot there, one check in flight at a time. Its result is
// stored in the status table, the one source of every server's status, and the window is told
// which server was checked (msgSlotCheckDone, wParam the catalogue position).
#pragma once
#include "catalogue.h"

// UI thread: checks the server at catalogue position index on a thread of its own; dropped
// (false) while a check runs, for a position outside the catalogue and when the system refuses
// the thread. Without a query, queryServer is used.
using SlotQueryFn = ServerStatus (*)(Server server);
bool requestSlotCheck(int64_t index);
bool requestSlotCheck(int64_t index, SlotQueryFn query);
