// What the window does for the slot wait (the state machine is ui/input/slot_wait.h): asks before
// joining a full server, starts and ends the wait, runs its checks on its timer and hands the
// server over when a slot opens. UI thread; each call reads the shared state from the copy its
// message took.
#pragma once
#include "ui/input/slot_wait.h"
#include "ui/input/window_state.h"
#include "ui/input/window_view.h"

// PRIPOJIŤ: a server its row shows full asks first (wait, join anyway, cancel); any other is
// joined at once. Joining ends a wait for another server: the player chose where to play.
void joinServer(WindowState& state, const SharedCopy& shared, int64_t index);
// ZRUŠIŤ ČAKANIE of the server at index.
void cancelSlotWait(WindowState& state, const SharedCopy& shared, int64_t index);
// msgSlotCheckDone: the latest check goes to the wait.
void slotCheckDone(WindowState& state, const SharedCopy& shared, WaitClock::time_point now);
// WM_TIMER slotTimerID.
void slotTimerTick(WindowState& state, const SharedCopy& shared, WaitClock::time_point now);
// WM_CLOSE: the wait ends and its timer stops.
void closeSlotWait(WindowState& state);
