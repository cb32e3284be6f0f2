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

// What the footer says while server is waited for and status is its status.
WaitNotice noticeOf(int64_t server, const ServerStatus& status) {
    if (status.State != serverOnline) return {WaitNoticeKind::Offline, server, 0, 0};
    return {WaitNoticeKind::Waiting, server, status.Players, status.Max};
}

bool timeIsUp(const SlotWait& wait, WaitClock::time_point now) {
    return now - wait.Started >= slotWaitLimit;
}

} // namespace

WaitStep startWait(SlotWait& wait, int64_t server, const ServerStatus& shown, WaitClock::time_point now) {
    wait = SlotWait{};
    wait.Server = server;
    wait.Started = now;
    wait.Heard = shown;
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
    const WaitNotice before = noticeOf(wait.Server, wait.Heard);
    wait.Heard = status;
    return {false, -1, noticeOf(wait.Server, status) != before};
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

WaitNotice waitNotice(const SlotWait& wait, const std::vector<ServerStatus>& table) {
    if (!waiting(wait)) return wait.Ended;
    const size_t at = static_cast<size_t>(wait.Server);
    return noticeOf(wait.Server, at < table.size() ? table[at] : ServerStatus{});
}
