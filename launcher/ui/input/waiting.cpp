// The slot wait's steps, done by the window.
#include "ui/input/waiting.h"

#include "base/repaint.h"
#include "base/shell.h"
#include "base/window_timer.h"
#include "servers/slot_check.h"
#include "steam/shell_actions.h"
#include "ui/input/focus.h"
#include "ui/input/full_server_dialog.h"
#include "ui/view/questions.h"

namespace {

// The timer runs exactly while the wait needs it.
void keepSlotTimer(WindowState& state) {
    const bool wanted = waitNeedsTicks(state.Wait);
    if (wanted == state.SlotTimerOn) return;
    if (wanted) {
        startWindowTimer(slotTimerID, static_cast<unsigned>(std::chrono::milliseconds(slotCheckPeriod).count()));
    } else {
        stopWindowTimer(slotTimerID);
    }
    state.SlotTimerOn = wanted;
}

// A row button with the focus keeps it when it turns from PRIPOJIŤ to ZRUŠIŤ ČAKANIE or back.
void focusFollowsWait(WindowState& state) {
    const int64_t server = rowButtonServer(state.Focused);
    if (server >= 0) state.Focused = rowButtonAction(server, state.Wait.Server);
}

void apply(WindowState& state, const SharedCopy& shared, const WaitStep& step) {
    if (step.Changed) {
        focusFollowsWait(state);
        invalidate();
        announceContentChanged(state, shared);
    }
    if (step.CheckNow) requestSlotCheck(state.Wait.Server);
    keepSlotTimer(state);
    if (step.HandOver >= 0) {
        askForAttention();
        connectServer(step.HandOver);
    }
}

// The player joins index now: a wait is over, wherever it was.
void joinNow(WindowState& state, const SharedCopy& shared, int64_t index) {
    if (waiting(state.Wait)) apply(state, shared, endWait(state.Wait));
    connectServer(index);
}

} // namespace

void joinServer(WindowState& state, const SharedCopy& shared, int64_t index) {
    if (index < 0 || static_cast<size_t>(index) >= shared.Statuses.size()) return;
    const ServerStatus shown = shared.Statuses[static_cast<size_t>(index)];
    if (!isFull(shown)) {
        joinNow(state, shared, index);
        return;
    }
    const Server& server = servers[static_cast<size_t>(index)];
    switch (askFullServer(fullServerQuestion(server.Name, shown.Players, shown.Max))) {
    case FullServerChoice::Wait:
        // The wait starts when the player answered, not when the question was put.
        apply(state, shared, startWait(state.Wait, index, shown, WaitClock::now()));
        break;
    case FullServerChoice::JoinAnyway:
        joinNow(state, shared, index);
        break;
    case FullServerChoice::Cancel:
        break;
    }
}

void cancelSlotWait(WindowState& state, const SharedCopy& shared, int64_t index) {
    if (waiting(state.Wait) && state.Wait.Server == index) apply(state, shared, endWait(state.Wait));
}

void slotCheckDone(WindowState& state, const SharedCopy& shared, WaitClock::time_point now) {
    const std::optional<SlotCheck> check = takeSlotCheck();
    if (check) apply(state, shared, waitChecked(state.Wait, check->Index, check->Status, now));
}

void slotTimerTick(WindowState& state, const SharedCopy& shared, WaitClock::time_point now) {
    apply(state, shared, waitTick(state.Wait, now));
}

void closeSlotWait(WindowState& state) {
    endWait(state.Wait);
    keepSlotTimer(state);
}
