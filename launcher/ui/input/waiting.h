// What the window does for the slot wait (the state machine is ui/input/slot_wait.h): asks before
// joining a full server, starts and ends the wait, runs its checks on its timer and hands the
// server over when a slot opens. UI thread; each reads the painted list and returns what must
// happen outside.
#pragma once
#include <string>

#include "ui/input/effects.h"
#include "ui/input/full_server_dialog.h"
#include "ui/input/slot_wait.h"
#include "ui/input/window_state.h"

// PRIPOJIŤ: a server its row shows full asks first (wait, join anyway, cancel); any other is
// joined at once. Joining ends a wait for another server: the player chose where to play.
Effects joinServer(WindowState& state, int64_t index);
// The full server's question, as its row shows the server.
std::string fullServerQuestionOf(const WindowState& state, int64_t index);
// The player answered it.
Effects fullServerAnswered(WindowState& state, int64_t index, FullServerChoice choice);
// ZRUŠIŤ ČAKANIE of the server at index.
Effects cancelSlotWait(WindowState& state, int64_t index);
// msgSlotCheckDone: the check of server ended, status what the status table now holds for it.
Effects slotCheckDone(WindowState& state, int64_t server, const ServerStatus& status, WaitClock::time_point now);
// A check could not start now (the last one still runs): said, and the next tick asks again.
void slotCheckRefused(int64_t server);
// WM_TIMER slotTimerID.
Effects slotTimerTick(WindowState& state, WaitClock::time_point now);
// WM_CLOSE: the wait ends and its timer stops.
Effects closeSlotWait(WindowState& state);
