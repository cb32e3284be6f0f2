// The slot wait as a pure state machine: each scenario a list of steps at given times, each step
// with what the window must do and what the footer then says.
#include <gtest/gtest.h>

#include "../../support/statuses.h"
#include "ui/input/slot_wait.h"

void PrintTo(const WaitStep& s, std::ostream* out) {
    *out << "{check " << s.CheckNow << ", hand over " << s.HandOver << ", changed " << s.Changed << "}";
}

void PrintTo(const WaitNotice& n, std::ostream* out) {
    *out << "{kind " << static_cast<int>(n.Kind) << ", server " << n.Server << ", " << n.Players << "/" << n.Max << "}";
}

namespace {

using std::chrono::minutes;
using std::chrono::seconds;
using N = WaitNoticeKind;

const WaitClock::time_point t0{std::chrono::hours(100)};

enum class Event { Start, Check, Tick, End };

struct Step {
    Event What;
    seconds At;                     // after t0
    int64_t Server = 1;             // Start, Check: whose
    ServerStatus Status = online("de_dust2", 32, 32, 9); // Start: the row's; Check: the result
    WaitStep Does;                  // what the window must do
    WaitNotice Says;                // what the footer says after it (None: the refresh line)
    bool Ticks = true;              // whether the timer is needed after it
};

struct Scenario {
    const char* Name;
    std::vector<Step> Steps;
};

WaitStep run(SlotWait& wait, const Step& s) {
    const WaitClock::time_point now = t0 + s.At;
    switch (s.What) {
    case Event::Start:
        return startWait(wait, s.Server, s.Status, now);
    case Event::Check:
        return waitChecked(wait, s.Server, s.Status, now);
    case Event::Tick:
        return waitTick(wait, now);
    case Event::End:
        break;
    }
    return endWait(wait);
}

const ServerStatus full = online("de_dust2", 32, 32, 9);
const ServerStatus fuller = online("de_dust2", 33, 32, 9);  // reserved slots in use
const ServerStatus room = online("de_dust2", 31, 32, 9);
const WaitStep checkNow{true, -1, true};
const WaitStep tickCheck{true, -1, false};
const WaitStep changed{false, -1, true};
const WaitStep nothing{};
const WaitNotice waiting32{N::Waiting, 1, 32, 32};
const WaitNotice none{};

TEST(SlotWait, stepsAndWhatTheWindowDoes) {
    const std::vector<Scenario> scenarios = {
        {"start: the first check at once, the row's numbers in the footer",
         {{Event::Start, seconds(0), 1, full, checkNow, waiting32}}},
        {"a check still full keeps waiting; new numbers change the footer",
         {{Event::Start, seconds(0), 1, full, checkNow, waiting32},
          {Event::Check, seconds(1), 1, full, nothing, waiting32},
          {Event::Tick, seconds(5), 1, full, tickCheck, waiting32},
          {Event::Check, seconds(5), 1, fuller, changed, {N::Waiting, 1, 33, 32}}}},
        {"a check with room hands over once; later checks and ticks hand over nothing",
         {{Event::Start, seconds(0), 1, full, checkNow, waiting32},
          {Event::Check, seconds(5), 1, room, {false, 1, true}, {N::Joining, 1, 0, 0}},
          {Event::Check, seconds(6), 1, room, nothing, {N::Joining, 1, 0, 0}},
          {Event::Tick, seconds(9), 1, room, nothing, {N::Joining, 1, 0, 0}},
          {Event::Tick, seconds(10), 1, room, changed, none, false}}},
        {"cancel: silent, nothing left to tick, a late check does nothing",
         {{Event::Start, seconds(0), 1, full, checkNow, waiting32},
          {Event::End, seconds(3), 1, full, changed, none, false},
          {Event::Check, seconds(4), 1, room, nothing, none, false},
          {Event::Tick, seconds(5), 1, full, nothing, none, false}}},
        {"30 minutes: the tick ends it and says so, then the notice goes",
         {{Event::Start, seconds(0), 1, full, checkNow, waiting32},
          {Event::Tick, minutes(30) - seconds(1), 1, full, tickCheck, waiting32},
          {Event::Tick, minutes(30), 1, full, changed, {N::Expired, 1, 0, 0}},
          {Event::Check, minutes(30) + seconds(1), 1, room, nothing, {N::Expired, 1, 0, 0}},
          {Event::Tick, minutes(40) - seconds(1), 1, full, nothing, {N::Expired, 1, 0, 0}},
          {Event::Tick, minutes(40), 1, full, changed, none, false}}},
        {"a check with room that comes after 30 minutes, before the tick: no hand-over",
         {{Event::Start, seconds(0), 1, full, checkNow, waiting32},
          {Event::Check, minutes(30), 1, room, changed, {N::Expired, 1, 0, 0}}}},
        {"offline keeps the wait and says so; back and full, the numbers again",
         {{Event::Start, seconds(0), 1, full, checkNow, waiting32},
          {Event::Check, seconds(1), 1, offline(), changed, {N::Offline, 1, 0, 0}},
          {Event::Tick, seconds(6), 1, full, tickCheck, {N::Offline, 1, 0, 0}},
          {Event::Check, seconds(6), 1, fuller, changed, {N::Waiting, 1, 33, 32}}}},
        {"replace: the new server is waited for, a check of the old one does nothing",
         {{Event::Start, seconds(0), 1, full, checkNow, waiting32},
          {Event::Start, seconds(2), 2, online("de_inferno", 24, 24, 3), checkNow, {N::Waiting, 2, 24, 24}},
          {Event::Check, seconds(3), 1, room, nothing, {N::Waiting, 2, 24, 24}},
          {Event::Check, seconds(4), 2, online("de_inferno", 23, 24, 3), {false, 2, true}, {N::Joining, 2, 0, 0}}}},
        {"a new wait ends an ending notice and restarts the 30 minutes",
         {{Event::Start, seconds(0), 1, full, checkNow, waiting32},
          {Event::Tick, minutes(30), 1, full, changed, {N::Expired, 1, 0, 0}},
          {Event::Start, minutes(31), 1, full, checkNow, waiting32},
          {Event::Tick, minutes(60), 1, full, tickCheck, waiting32}}},
        {"the window closes: nothing is left to tick",
         {{Event::Start, seconds(0), 1, full, checkNow, waiting32},
          {Event::Check, seconds(1), 1, offline(), changed, {N::Offline, 1, 0, 0}},
          {Event::End, seconds(2), 1, full, changed, none, false}}},
        {"no wait: checks and ticks do nothing",
         {{Event::Check, seconds(0), 1, room, nothing, none, false},
          {Event::Tick, seconds(5), 1, room, nothing, none, false},
          {Event::End, seconds(6), 1, room, nothing, none, false}}},
    };
    for (const Scenario& scenario : scenarios) {
        SlotWait wait;
        // The status table: a start's row and each check stored there, as the window has it.
        std::vector<ServerStatus> table(servers.size());
        for (size_t i = 0; i < scenario.Steps.size(); ++i) {
            const Step& s = scenario.Steps[i];
            if (s.What == Event::Start || s.What == Event::Check) table[static_cast<size_t>(s.Server)] = s.Status;
            EXPECT_EQ(run(wait, s), s.Does) << scenario.Name << ", step " << i;
            EXPECT_EQ(waitNotice(wait, table), s.Says) << scenario.Name << ", step " << i;
            EXPECT_EQ(waitNeedsTicks(wait), s.Ticks) << scenario.Name << ", step " << i;
        }
    }
}

} // namespace
