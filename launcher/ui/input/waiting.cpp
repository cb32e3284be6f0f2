// The slot wait's steps, done by the window.
#include "ui/input/waiting.h"

#include <string>

#include "base/diagnostics.h"
#include "ui/view/questions.h"

namespace {

std::string serverText(int64_t index) {
    return serverLabel(servers[static_cast<size_t>(index)]);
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
void keepSlotTimer(WindowState& state, Effects& out) {
    const bool wanted = waitNeedsTicks(state.Wait);
    if (wanted == state.SlotTimerOn) return;
    out.push_back(Effect{wanted ? EffectKind::StartSlotTimer : EffectKind::StopSlotTimer});
    state.SlotTimerOn = wanted;
}

// A row button with the focus keeps it when it turns from PRIPOJIŤ to ZRUŠIŤ ČAKANIE or back.
void focusFollowsWait(WindowState& state) {
    const int64_t server = rowButtonServer(state.Focused);
    if (server >= 0) state.Focused = rowButtonAction(server, state.Wait.Server);
}

Effects apply(WindowState& state, const WaitStep& step) {
    Effects out;
    if (step.Changed) focusFollowsWait(state);
    if (step.CheckNow) out.push_back(Effect{EffectKind::CheckSlot, state.Wait.Server});
    keepSlotTimer(state, out);
    if (step.HandOver >= 0) {
        out.push_back(Effect{EffectKind::AskForAttention});
        out.push_back(Effect{EffectKind::Join, step.HandOver});
    }
    return out;
}

// The player joins index now: a wait is over, wherever it was.
Effects joinNow(WindowState& state, int64_t index) {
    Effects out;
    if (waiting(state.Wait)) {
        endSaying(state, "the player joins " + serverText(index));
        out = apply(state, endWait(state.Wait));
    }
    out.push_back(Effect{EffectKind::Join, index});
    return out;
}

// What the row of server index shows of it: the painted copy of the status table.
ServerStatus shownStatus(const WindowState& state, int64_t index) {
    const std::vector<ServerStatus>& table = state.Frame.Shared.Statuses;
    return index >= 0 && static_cast<size_t>(index) < table.size() ? table[static_cast<size_t>(index)] : ServerStatus{};
}

} // namespace

Effects joinServer(WindowState& state, int64_t index) {
    if (index < 0 || static_cast<size_t>(index) >= servers.size()) return {};
    if (!isFull(shownStatus(state, index))) return joinNow(state, index);
    return {Effect{EffectKind::AskFullServer, index}};
}

std::string fullServerQuestionOf(const WindowState& state, int64_t index) {
    const ServerStatus shown = shownStatus(state, index);
    return fullServerQuestion(servers[static_cast<size_t>(index)].Name, shown.Players, shown.Max);
}

Effects fullServerAnswered(WindowState& state, int64_t index, FullServerChoice choice) {
    const ServerStatus shown = shownStatus(state, index);
    switch (choice) {
    case FullServerChoice::Wait:
        if (waiting(state.Wait)) endSaying(state, "the player waits for " + serverText(index) + " instead");
        sayWait("waiting for a slot on " + serverText(index) + ", full at " + countsText(shown) +
                ": a check every " + std::to_string(slotCheckPeriod.count()) + " s, for " + limitText() +
                " at most");
        // The wait starts when the player answered, not when the question was put.
        return apply(state, startWait(state.Wait, index, shown, WaitClock::now()));
    case FullServerChoice::JoinAnyway:
        return joinNow(state, index);
    case FullServerChoice::Cancel:
        break;
    }
    return {};
}

Effects cancelSlotWait(WindowState& state, int64_t index) {
    if (!waiting(state.Wait) || state.Wait.Server != index) return {};
    endSaying(state, "cancelled by the player");
    return apply(state, endWait(state.Wait));
}

Effects slotCheckDone(WindowState& state, int64_t server, const ServerStatus& status, WaitClock::time_point now) {
    const WaitStep step = waitChecked(state.Wait, server, status, now);
    sayChecked(state.Wait, server, status, step);
    return apply(state, step);
}

void slotCheckRefused(int64_t server) {
    sayWait("no check of " + serverText(server) + " now: the last one still runs");
}

Effects slotTimerTick(WindowState& state, WaitClock::time_point now) {
    const int64_t server = state.Wait.Server;
    const WaitStep step = waitTick(state.Wait, now);
    if (server >= 0 && !waiting(state.Wait)) sayWait("the wait for " + serverText(server) + " ended after " + limitText());
    return apply(state, step);
}

Effects closeSlotWait(WindowState& state) {
    if (waiting(state.Wait)) endSaying(state, "the window closes");
    endWait(state.Wait);
    Effects out;
    keepSlotTimer(state, out);
    return out;
}
