// The slot wait as the window does it: the question before joining a full server, the row's
// ZRUŠIŤ ČAKANIE and the footer from the element list, the checks on their timer, one hand-over
// with a call for attention when a slot opens, cancel, replace, close.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "../../support/posted.h"
#include "../../support/shared_copies.h"
#include "../../support/statuses.h"
#include "base/diagnostics_host.h"
#include "base/platform_host.h"
#include "base/shell_host.h"
#include "base/state.h"
#include "base/threads_host.h"
#include "servers/a2s.h"
#include "servers/slot_check.h"
#include "servers/status_table.h"
#include "ui/a11y/reader.h"
#include "ui/input/actions.h"
#include "ui/input/step.h"
#include "ui/input/window_view.h"
#include "ui/input/full_server_dialog_host.h"
#include "ui/input/keys.h"
#include "ui/input/run_effects.h"
#include "ui/input/waiting.h"

namespace {

using K = ActionKind;
using FC = FullServerChoice;

const WindowHandle window = reinterpret_cast<WindowHandle>(0x5107);
const std::string dust2Full = "Server Kavrin Dust2 Only je plný (32/32).";

ServerStatus withRoom(Server) {
    return online("de_dust2", 31, 32, 7);
}

// What the window's own checks find: the numbers the test's rows show, so none asks a real
// server (other programs' stand-ins may answer on the catalogue's loopback ports).
std::vector<ServerStatus> shownStatuses;

ServerStatus asShown(Server server) {
    for (size_t i = 0; i < servers.size(); ++i) {
        if (servers[i].Port == server.Port) return shownStatuses[i];
    }
    return {};
}

const Element* rowButtonOf(const Elements& list, int64_t server) {
    for (const Element& e : list) {
        if (e.Kind == ElementKind::ConnectButton && rowButtonServer(e.Does) == server) return &e;
    }
    return nullptr;
}

struct WaitingTest : ::testing::Test {
    WindowState State;
    SharedCopy Shared = startCopy();

    void SetUp() override {
        hwndMain.store(window);
        State.Window = window;
        State.HasKeyboardFocus = true;
        Shared.Statuses[0] = online("de_dust2", 10, 32, 12);
        Shared.Statuses[1] = online("de_dust2", 32, 32, 9);  // full
        Shared.Statuses[2] = online("de_inferno", 24, 24, 3); // full
        shownStatuses = Shared.Statuses;
        endStep(State, Shared); // the list on screen
        setFullServerAnswer(FC::Cancel);
        forget();
    }
    void TearDown() override {
        setFullServerAnswer(FC::Cancel);
        settle();
        storeStatusesNow(std::vector<ServerStatus>(servers.size()));
        forget();
        hwndMain.store(nullptr);
    }
    // Lets a check the window asked for end, so nothing of it reaches the next test: its thread
    // has returned, its message posted.
    void settle() { ASSERT_TRUE(threadsEnded(10000)) << "a check never ended"; }
    // Whether a check ran since the last look: each one ends with its message.
    bool aCheckRan() {
        settle();
        const std::vector<unsigned> posted = takePostedMessages();
        takePostedParams();
        return std::find(posted.begin(), posted.end(), msgSlotCheckDone) != posted.end();
    }
    void forget() {
        takePostedMessages();
        takePostedParams();
        takeShellOpens();
        takeFlashedWindows();
        takeNotificationSounds();
        takeFullServerQuestions();
        takeTimerCalls();
        takeDiagnosticLines();
    }
    // The wait's diagnostic lines since the last take, without "kavrin: slots: " and with the
    // servers' address (the settings') as "ADDR".
    static std::vector<std::string> said() {
        std::vector<std::string> lines;
        for (std::string line : takeDiagnosticLines()) {
            if (line.rfind("kavrin: slots: ", 0) != 0) continue;
            line.erase(0, 15);
            const std::string& ip = servers[0].IP;
            for (size_t at; (at = line.find(ip + ":")) != std::string::npos;) line.replace(at, ip.size(), "ADDR");
            lines.push_back(line);
        }
        return lines;
    }
    Elements list() const { return State.Frame.List; }
    // A step's effects as the window does them, the checks asking the test's servers; then the
    // step's end over the test's copy.
    void act(const Effects& effects) {
        Effects rest;
        for (const Effect& e : effects) {
            if (e.Kind == EffectKind::CheckSlot) {
                requestSlotCheck(e.Server, asShown);
            } else if (e.Kind == EffectKind::AskFullServer) {
                act(fullServerAnswered(State, e.Server, askFullServer(fullServerQuestionOf(State, e.Server))));
            } else {
                rest.push_back(e);
            }
        }
        runEffects(State, rest);
        endStep(State, Shared);
    }
    bool key(const KeyPress& k) {
        const KeyAnswer answer = handleKey(State, k);
        act(answer.Does);
        return answer.Handled;
    }
    std::string button(int64_t server) const {
        const Elements l = list();
        const Element* e = rowButtonOf(l, server);
        return e == nullptr ? "none" : e->Lines.front().Text;
    }
    std::string footer() const {
        for (const Element& e : list()) {
            if (e.Kind == ElementKind::Footer) return e.Lines.front().Text;
        }
        return "none";
    }
    // PRIPOJIŤ of server, clicked, answered with answer if it asks.
    void join(int64_t server, FC answer) {
        setFullServerAnswer(answer);
        act(performAction(State, {K::Connect, server}));
    }
    // The window's check ended: the wait takes it, as on msgSlotCheckDone.
    void checkDone(WaitClock::time_point now = WaitClock::now()) {
        ASSERT_EQ(postedUntil(msgSlotCheckDone), std::vector<unsigned>{msgSlotCheckDone});
        const std::vector<uint64_t> checked = takePostedParams();
        ASSERT_EQ(checked.size(), 1u);
        const int64_t server = static_cast<int64_t>(checked[0]);
        Shared.Statuses[static_cast<size_t>(server)] = copyStatuses()[static_cast<size_t>(server)]; // a step's copy
        act(slotCheckDone(State, server, Shared.Statuses[static_cast<size_t>(server)], now));
    }
};

TEST_F(WaitingTest, aServerThatIsNotFullJoinsAtOnceWithoutAsking) {
    join(0, FC::Wait);
    EXPECT_EQ(takeFullServerQuestions(), std::vector<std::string>{});
    EXPECT_EQ(takeShellOpens(), std::vector<std::string>{"steam://connect/localhost:27015"});
    EXPECT_FALSE(waiting(State.Wait));
    Shared.Statuses[0] = offline(5);
    join(0, FC::Wait);
    EXPECT_EQ(takeFullServerQuestions(), std::vector<std::string>{}) << "offline is not full";
    EXPECT_EQ(takeShellOpens().size(), 1u);
}

TEST_F(WaitingTest, aFullServerAsksFirstAndEachAnswerDoesItsOwn) {
    join(1, FC::Cancel);
    EXPECT_EQ(takeFullServerQuestions(), std::vector<std::string>{dust2Full});
    EXPECT_EQ(takeShellOpens(), std::vector<std::string>{}) << "Zrušiť: nothing";
    EXPECT_FALSE(waiting(State.Wait));
    EXPECT_EQ(takeTimerCalls(), std::vector<std::string>{});

    join(1, FC::JoinAnyway);
    EXPECT_EQ(takeFullServerQuestions(), std::vector<std::string>{dust2Full});
    EXPECT_EQ(takeShellOpens(), std::vector<std::string>{"steam://connect/localhost:27016"}) << "at once";
    EXPECT_FALSE(waiting(State.Wait));

    Shared.Statuses[1].Players = 33; // more than the maximum: reserved slots in use
    endStep(State, Shared);          // a refresh brought it
    shownStatuses[1] = offline(5);   // and its first check finds it offline
    join(1, FC::Wait);
    EXPECT_EQ(takeFullServerQuestions(), std::vector<std::string>{"Server Kavrin Dust2 Only je plný (33/32)."});
    EXPECT_EQ(takeShellOpens(), std::vector<std::string>{}) << "no hand-over while full";
    EXPECT_EQ(button(1), "ZRUŠIŤ ČAKANIE");
    EXPECT_EQ(rowButtonOf(list(), 1)->Accent, Tone::Waiting);
    EXPECT_EQ(rowButtonOf(list(), 1)->Does, (Action{K::CancelWait, 1}));
    EXPECT_EQ(button(0), "PRIPOJIŤ");
    EXPECT_EQ(footer(), "Čakám na voľné miesto: Kavrin Dust2 Only (33/32)…");
    EXPECT_EQ(takeTimerCalls(), std::vector<std::string>{"start 2 5000"});
    checkDone(); // asked at once
    EXPECT_TRUE(waiting(State.Wait)) << "offline keeps the wait";
    EXPECT_EQ(footer(), "Čakám na voľné miesto: Kavrin Dust2 Only (offline)…");
    EXPECT_EQ(said().back(), "Kavrin Dust2 Only (ADDR:27016) does not answer its check; waiting on");
    EXPECT_EQ(takeShellOpens(), std::vector<std::string>{});
}

// The footer tells of the slot, the window asks for attention, the server is handed over once,
// and the row's button is PRIPOJIŤ again; the notice goes at the next tick after a few seconds.
TEST_F(WaitingTest, aCheckWithRoomHandsOverOnceAndAsksForAttention) {
    join(1, FC::Wait);
    checkDone();
    ASSERT_TRUE(requestSlotCheck(1, withRoom)); // the next check finds a slot
    const WaitClock::time_point found = WaitClock::now();
    checkDone(found);
    EXPECT_EQ(takeShellOpens(), std::vector<std::string>{"steam://connect/localhost:27016"});
    EXPECT_EQ(takeFlashedWindows(), std::vector<WindowHandle>{window}) << "the launcher's window";
    EXPECT_EQ(takeNotificationSounds(), 1);
    EXPECT_EQ(footer(), "Voľné miesto na Kavrin Dust2 Only — pripájam…");
    EXPECT_EQ(button(1), "PRIPOJIŤ");
    EXPECT_EQ(copyStatuses()[1], online("de_dust2", 31, 32, 7)) << "the row shows the check";
    EXPECT_EQ(said(), (std::vector<std::string>{
                          "waiting for a slot on Kavrin Dust2 Only (ADDR:27016), full at 32/32: a check every 5 s, "
                          "for 30 minutes at most",
                          "a slot opened on Kavrin Dust2 Only (ADDR:27016) at 31/32: joining it"}))
        << "the first check, full at the row's numbers, says nothing new";

    ASSERT_TRUE(requestSlotCheck(1, withRoom)); // one more that was under way: nothing
    checkDone();
    act(slotTimerTick(State, found + std::chrono::seconds(4)));
    EXPECT_EQ(takeShellOpens(), std::vector<std::string>{});
    EXPECT_EQ(takeFlashedWindows(), std::vector<WindowHandle>{});
    EXPECT_FALSE(aCheckRan()) << "no check after the wait";
    EXPECT_EQ(footer(), "Voľné miesto na Kavrin Dust2 Only — pripájam…");
    EXPECT_EQ(takeTimerCalls(), std::vector<std::string>{"start 2 5000"});
    act(slotTimerTick(State, found + std::chrono::seconds(5)));
    EXPECT_EQ(footer(), "● Automatické obnovenie serverov je aktívne");
    EXPECT_EQ(takeTimerCalls(), std::vector<std::string>{"stop 2"});
}

// One status per server, kept in the status table: a refresh after a check changes the row and
// the footer alike.
TEST_F(WaitingTest, theFooterAndTheRowShowOneStatus) {
    join(1, FC::Wait);
    checkDone();
    EXPECT_EQ(footer(), "Čakám na voľné miesto: Kavrin Dust2 Only (32/32)…");
    Shared.Statuses[1] = online("de_dust2", 33, 32, 9); // a refresh: reserved slots in use
    endStep(State, Shared);
    EXPECT_EQ(footer(), "Čakám na voľné miesto: Kavrin Dust2 Only (33/32)…");
    bool rowShowsIt = false; // the overview's row: "de_dust2 · 33/32 hráčov · 9 ms"
    for (const Element& e : list()) {
        if (e.Kind != ElementKind::ServerRow || e.Server != 1) continue;
        for (const Line& l : e.Lines) rowShowsIt = rowShowsIt || l.Text.find(" 33/32 ") != std::string::npos;
    }
    EXPECT_TRUE(rowShowsIt);
}

TEST_F(WaitingTest, eachTickChecksUntilThirtyMinutesHavePassed) {
    join(1, FC::Wait);
    checkDone();
    const WaitClock::time_point started = State.Wait.Started;
    act(slotTimerTick(State, started + std::chrono::seconds(5)));
    checkDone();
    EXPECT_TRUE(waiting(State.Wait));
    act(slotTimerTick(State, started + std::chrono::minutes(30)));
    EXPECT_FALSE(aCheckRan());
    EXPECT_EQ(footer(), "Čakanie na Kavrin Dust2 Only skončilo po 30 minútach.");
    EXPECT_EQ(said().back(), "the wait for Kavrin Dust2 Only (ADDR:27016) ended after 30 minutes");
    EXPECT_EQ(button(1), "PRIPOJIŤ");
    EXPECT_EQ(takeShellOpens(), std::vector<std::string>{});
}

TEST_F(WaitingTest, cancelStopsTheChecksAndALateOneDoesNothing) {
    join(1, FC::Wait);
    checkDone();
    act(performShownAction(State, {K::CancelWait, 1})); // a reader's default action on it
    EXPECT_FALSE(waiting(State.Wait));
    EXPECT_EQ(button(1), "PRIPOJIŤ");
    EXPECT_EQ(footer(), "● Automatické obnovenie serverov je aktívne");
    EXPECT_EQ(takeTimerCalls(), (std::vector<std::string>{"start 2 5000", "stop 2"}));
    ASSERT_TRUE(requestSlotCheck(1, withRoom)); // one that was under way
    checkDone();
    EXPECT_EQ(takeShellOpens(), std::vector<std::string>{});
    EXPECT_EQ(takeFlashedWindows(), std::vector<WindowHandle>{});
}

TEST_F(WaitingTest, anotherFullServerReplacesTheWaitAndAJoinElsewhereEndsIt) {
    join(1, FC::Wait);
    join(2, FC::Wait);
    EXPECT_EQ(button(1), "PRIPOJIŤ");
    EXPECT_EQ(button(2), "ZRUŠIŤ ČAKANIE");
    EXPECT_EQ(footer(), "Čakám na voľné miesto: Kavrin DeathMatch (24/24)…");
    settle(); // the two waits' first checks: one or both ran, as the threads went
    takePostedMessages();
    takePostedParams();
    ASSERT_TRUE(requestSlotCheck(1, withRoom)); // the first server's slot: not waited for now
    checkDone();
    EXPECT_EQ(takeShellOpens(), std::vector<std::string>{});
    EXPECT_TRUE(waiting(State.Wait));

    join(0, FC::Wait); // not full: joined at once, the player chose where to play
    EXPECT_EQ(takeShellOpens(), std::vector<std::string>{"steam://connect/localhost:27015"});
    EXPECT_FALSE(waiting(State.Wait));
    EXPECT_EQ(button(2), "PRIPOJIŤ");
    EXPECT_EQ(takeTimerCalls(), (std::vector<std::string>{"start 2 5000", "stop 2"}));
}

// Enter on a full server's focused PRIPOJIŤ asks; the focus stays on the row's button as it
// turns into ZRUŠIŤ ČAKANIE, which readers hear, and Enter again cancels.
TEST_F(WaitingTest, theKeyboardFocusStaysOnTheRowsButton) {
    State.Focused = {K::Connect, 1};
    setFullServerAnswer(FC::Wait);
    EXPECT_TRUE(key({keyReturn}));
    EXPECT_EQ(takeFullServerQuestions(), std::vector<std::string>{dust2Full});
    EXPECT_EQ(State.Focused, (Action{K::CancelWait, 1}));
    const ReaderChildren children = readerChildren(list());
    const int focused = reportedFocus(children, true);
    ASSERT_GT(focused, 0);
    EXPECT_EQ(children[static_cast<size_t>(focused) - 1].Name, "ZRUŠIŤ ČAKANIE, Kavrin Dust2 Only");
    EXPECT_TRUE(key({keyReturn}));
    EXPECT_FALSE(waiting(State.Wait));
    EXPECT_EQ(State.Focused, (Action{K::Connect, 1}));
    EXPECT_EQ(takeShellOpens(), std::vector<std::string>{});
}

TEST_F(WaitingTest, closingEndsTheWaitAndItsTimer) {
    join(1, FC::Wait);
    takeTimerCalls();
    act(closeSlotWait(State));
    EXPECT_FALSE(waiting(State.Wait));
    EXPECT_EQ(takeTimerCalls(), std::vector<std::string>{"stop 2"});
    act(closeSlotWait(State));
    EXPECT_EQ(takeTimerCalls(), std::vector<std::string>{}) << "stopped once";
}

} // namespace
