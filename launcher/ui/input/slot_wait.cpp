// The slot wait's steps.
#include "ui/input/slot_wait.h"

namespace {

WaitStep endWithNotice(SlotWait& wait, WaitNoticeKind kind, WaitClock::time_point until) {
    const int64_t server = wait.Server;
    wait = SlotWait{};
    wait.Ended = {kind, server, 0, 0};
    wait.EndedUntil = until;
    return {false, -1, true};
}

bool timeIsUp(const SlotWait& wait, WaitClock::time_point now) {
    return now - wait.Started >= slotWaitLimit;
}

} // namespace

WaitStep startWait(SlotWait& wait, int64_t server, const ServerStatus& shown, WaitClock::time_point now) {
    wait = SlotWait{};
    wait.Server = server;
    wait.Started = now;
    wait.Latest = shown;
    return {true, -1, true};
}

WaitStep waitChecked(SlotWait& wait, int64_t server, const ServerStatus& status, WaitClock::time_point now) {
    if (!waiting(wait) || server != wait.Server) return {};
    if (timeIsUp(wait, now)) return endWithNotice(wait, WaitNoticeKind::Expired, now + expiredNoticeShown);
    if (status.State == serverOnline && !isFull(status)) {
        WaitStep step = endWithNotice(wait, WaitNoticeKind::Joining, now + joiningNoticeShown);
        step.HandOver = server;
        return step;
    }
    const WaitNotice before = waitNotice(wait);
    wait.Latest = status;
    return {false, -1, waitNotice(wait) != before};
}

WaitStep waitTick(SlotWait& wait, WaitClock::time_point now) {
    if (waiting(wait)) {
        if (timeIsUp(wait, now)) return endWithNotice(wait, WaitNoticeKind::Expired, now + expiredNoticeShown);
        return {true, -1, false};
    }
    if (wait.Ended.Kind != WaitNoticeKind::None && now >= wait.EndedUntil) {
        wait = SlotWait{};
        return {false, -1, true};
    }
    return {};
}

WaitStep endWait(SlotWait& wait) {
    const bool shown = waitNeedsTicks(wait);
    wait = SlotWait{};
    return {false, -1, shown};
}

bool waiting(const SlotWait& wait) {
    return wait.Server >= 0;
}

bool waitNeedsTicks(const SlotWait& wait) {
    return waiting(wait) || wait.Ended.Kind != WaitNoticeKind::None;
}

WaitNotice waitNotice(const SlotWait& wait) {
    if (!waiting(wait)) return wait.Ended;
    if (wait.Latest.State != serverOnline) return {WaitNoticeKind::Offline, wait.Server, 0, 0};
    return {WaitNoticeKind::Waiting, wait.Server, wait.Latest.Players, wait.Latest.Max};
}
