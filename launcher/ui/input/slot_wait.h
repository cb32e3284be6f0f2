// The slot wait: waiting for a full server and joining it by itself once a slot opens. A pure
// state machine, part of the window's state record: each step takes the time as a value and
// says what the window must do (check the server now, hand it over); ui/input/waiting.h does it.
#pragma once
#include <chrono>
#include <cstdint>
#include <vector>

#include "servers/catalogue.h"
#include "ui/view/view.h"

using WaitClock = std::chrono::steady_clock;

// How often the waited server is checked (the window's timer slotTimerID).
inline constexpr std::chrono::seconds slotCheckPeriod{5};
// How long the footer tells of a wait that ended by itself: a slot that opened for a few
// seconds; a wait that ran out for longer, since the player is usually away by then.
inline constexpr std::chrono::seconds joiningNoticeShown{5};
inline constexpr std::chrono::minutes expiredNoticeShown{10};

struct SlotWait {
    int64_t Server = -1;            // the catalogue position waited for; -1: no wait
    WaitClock::time_point Started;  // the wait ends by itself slotWaitLimit after this
    // What the last check heard (the asked row's status before the first): only to tell whether
    // a check changed what the footer says. The footer reads the status table.
    ServerStatus Heard;
    WaitNotice Ended;               // a wait that ended by itself, as the footer tells of it...
    WaitClock::time_point EndedUntil; // ...until then
};

// What the window does after a step.
struct WaitStep {
    bool CheckNow = false;  // ask the waited server for its status now
    int64_t HandOver = -1;  // join this server (catalogue position) and ask for attention
    bool Changed = false;   // what the window shows of the wait changed

    bool operator==(const WaitStep&) const = default;
};

// Waits for server, which its row shows as shown (full), from now; a wait for another server is
// replaced. Its first check is asked for at once.
WaitStep startWait(SlotWait& wait, int64_t server, const ServerStatus& shown, WaitClock::time_point now);
// A check of server came back: room (online, players below the maximum) hands it over exactly
// once and ends the wait; still full or offline keeps waiting with the new numbers. A check of
// a server no longer waited for changes nothing.
WaitStep waitChecked(SlotWait& wait, int64_t server, const ServerStatus& status, WaitClock::time_point now);
// The timer: a wait past slotWaitLimit ends (the footer says so), otherwise the next check is
// asked for; an ending notice whose time is up goes.
WaitStep waitTick(SlotWait& wait, WaitClock::time_point now);
// ZRUŠIŤ ČAKANIE, the player joining another server, the window closing: the wait ends and
// nothing is told of it.
WaitStep endWait(SlotWait& wait);

// Whether a wait runs.
bool waiting(const SlotWait& wait);
// Whether the timer is needed: a wait runs, or an ending notice is shown.
bool waitNeedsTicks(const SlotWait& wait);
// What the footer says of the wait, the waited server's numbers read from table (one status per
// catalogue entry); None: the refresh line.
WaitNotice waitNotice(const SlotWait& wait, const std::vector<ServerStatus>& table);
