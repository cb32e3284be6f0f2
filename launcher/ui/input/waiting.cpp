// The slot wait's steps, done by the window.
#include "ui/input/waiting.h"

#include <string>

#include "base/diagnostics.h"
#include "base/repaint.h"
#include "base/shell.h"
#include "base/window_timer.h"
#include "servers/slot_check.h"
#include "steam/shell_actions.h"
#include "ui/input/focus.h"
#include "ui/input/full_server_dialog.h"
#include "ui/view/questions.h"

namespace {

// "Kavrin Public (127.0.0.1:27015)": a server as the wait's lines name it.
std::string serverText(int64_t index) {
    const Server& server = servers[static_cast<size_t>(index)];
    return server.Name + " (" + server.IP + ":" + std::to_string(server.Port) + ")";
}

std::string countsText(const ServerStatus& status) {
    return std::to_string(status.Players) + "/" + std::to_string(status.Max);
}

std::string limitText() {
    return std::to_string(slotWaitLimit.count()) + " minutes";
}

void sayWait(const std::string& what) {
    diagnose("slots", what);
}

// The line for a check the wait took: the hand-over, or a change of what it waits on (not every
// check: a line each 5 s would say nothing new).
void sayChecked(const SlotWait& after, int64_t server, const ServerStatus& status, const WaitStep& step) {
    if (step.HandOver >= 0) {
        sayWait("a slot opened on " + serverText(server) + " at " + countsText(status) + ": joining it");
    } else if (step.Changed && !waiting(after)) {
        sayWait("the wait for " + serverText(server) + " ended after " + limitText());
    } else if (step.Changed && status.State == serverOnline) {
        sayWait(serverText(server) + " is still full, now " + countsText(status) + "; waiting on");
    } else if (step.Changed) {
        sayWait(serverText(server) + " does not answer its check; waiting on");
    }
}

// Ends a running wait for why ("cancelled by the player"), saying so.
void endSaying(WindowState& state, const std::string& why) {
    sayWait("the wait for " + serverText(state.Wait.Server) + " ended: " + why);
}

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
    if (step.CheckNow && !requestSlotCheck(state.Wait.Server)) {
        sayWait("no check of " + serverText(state.Wait.Server) + " now: the last one still runs");
    }
    keepSlotTimer(state);
    if (step.HandOver >= 0) {
        askForAttention();
        connectServer(step.HandOver);
    }
}

// The player joins index now: a wait is over, wherever it was.
void joinNow(WindowState& state, const SharedCopy& shared, int64_t index) {
    if (waiting(state.Wait)) {
        endSaying(state, "the player joins " + serverText(index));
        apply(state, shared, endWait(state.Wait));
    }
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
        if (waiting(state.Wait)) endSaying(state, "the player waits for " + serverText(index) + " instead");
        sayWait("waiting for a slot on " + serverText(index) + ", full at " + countsText(shown) +
                ": a check every " + std::to_string(slotCheckPeriod.count()) + " s, for " + limitText() +
                " at most");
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
    if (!waiting(state.Wait) || state.Wait.Server != index) return;
    endSaying(state, "cancelled by the player");
    apply(state, shared, endWait(state.Wait));
}

void slotCheckDone(WindowState& state, const SharedCopy& shared, WaitClock::time_point now) {
    const std::optional<SlotCheck> check = takeSlotCheck();
    if (!check) return;
    const WaitStep step = waitChecked(state.Wait, check->Index, check->Status, now);
    sayChecked(state.Wait, check->Index, check->Status, step);
    apply(state, shared, step);
}

void slotTimerTick(WindowState& state, const SharedCopy& shared, WaitClock::time_point now) {
    const int64_t server = state.Wait.Server;
    const WaitStep step = waitTick(state.Wait, now);
    if (server >= 0 && !waiting(state.Wait)) sayWait("the wait for " + serverText(server) + " ended after " + limitText());
    apply(state, shared, step);
}

void closeSlotWait(WindowState& state) {
    if (waiting(state.Wait)) endSaying(state, "the window closes");
    endWait(state.Wait);
    keepSlotTimer(state);
}
