// The refresh's own deadline: a query that never returns cannot hold the refresh, the status
// table or the next refresh; and the line said when a server's outcome changes.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <shared_mutex>
#include <thread>

#include "base/diagnostics_host.h"
#include "base/platform_host.h"
#include "base/state.h"
#include "base/threads_host.h"
#include "servers/refresh.h"
#include "servers/status_table.h"

namespace {

using std::chrono::milliseconds;

// Kavrin Surf's query (port 27021) waits at this surfGate until a test opens it.
struct SurfGate {
    std::mutex Lock;
    std::condition_variable Opened;
    bool Open = false;
    int Waiting = 0;
};
SurfGate& surfGate = *new SurfGate; // a query may still wait while the test binary exits

QueryReport onlineReport(const std::string& map) {
    return QueryReport{ServerStatus{serverOnline, map, 5, 10, 3}, QueryOutcome::Online, 40};
}

QueryReport surfNeverReturns(Server server) {
    if (server.Port == 27021) {
        std::unique_lock lock(surfGate.Lock);
        ++surfGate.Waiting;
        surfGate.Opened.wait(lock, [] { return surfGate.Open; });
        return onlineReport("late");
    }
    return onlineReport("de_dust2");
}

QueryReport allOnline(Server) { return onlineReport("de_nuke"); }

// What each server's query answers in the outcome test, by catalogue position.
QueryOutcome outcomes[8];
QueryReport scripted(Server server) {
    const QueryOutcome outcome = outcomes[server.Port - 27015];
    if (outcome == QueryOutcome::Online) return onlineReport("de_dust2");
    return QueryReport{ServerStatus{serverOffline, offlineMap, 0, 0, 1}, outcome, 7};
}

std::vector<ServerStatus> tableNow() {
    return copyStatuses();
}

struct RefreshBound : ::testing::Test {
    void SetUp() override {
        hwndMain.store(reinterpret_cast<WindowHandle>(0x1234));
        takePostedMessages();
        takeDiagnosticLines();
    }
    void TearDown() override {
        refuseThreadStarts(0);
        hwndMain.store(nullptr);
    }

    // The refresh's message, or none after a limit far past the refresh's own.
    std::vector<unsigned> waitForDone() {
        auto giveUp = std::chrono::steady_clock::now() + milliseconds(15000);
        std::vector<unsigned> seen;
        while (seen.empty() && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(milliseconds(2));
            seen = takePostedMessages();
        }
        return seen;
    }

    std::vector<std::string> serverLines() {
        std::vector<std::string> said;
        for (std::string& line : takeDiagnosticLines()) {
            if (line.starts_with("kavrin: servers: ")) said.push_back(std::move(line));
        }
        return said;
    }
};

TEST_F(RefreshBound, aQueryThatNeverReturnsEndsTheRefreshByItsDeadlineAndTheNextOneRuns) {
    startRefresh(surfNeverReturns);
    EXPECT_EQ(waitForDone(), std::vector<unsigned>{msgRefreshDone});
    {
        std::lock_guard lock(surfGate.Lock);
        EXPECT_EQ(surfGate.Waiting, 1); // still waiting: the refresh ended without it
    }
    EXPECT_FALSE(isRefreshRunning());
    std::vector<ServerStatus> table = tableNow();
    ASSERT_EQ(table.size(), 8u);
    for (size_t i = 0; i < table.size(); ++i) {
        if (i == 6) {
            EXPECT_EQ(table[i], (ServerStatus{serverOffline, offlineMap, 0, 0, 0}));
        } else {
            EXPECT_EQ(table[i], (ServerStatus{serverOnline, "de_dust2", 5, 10, 3})) << i;
        }
    }
    const std::string surf = "kavrin: servers: Kavrin Surf (127.0.0.1:27021): offline: no result from its query "
                             "by the refresh's deadline (2000 ms)";
    std::vector<std::string> said = serverLines();
    EXPECT_NE(std::find(said.begin(), said.end(), surf), said.end()) << ::testing::PrintToString(said);

    // The next refresh is not held by the query still running.
    startRefresh(allOnline);
    EXPECT_EQ(waitForDone(), std::vector<unsigned>{msgRefreshDone});
    EXPECT_EQ(tableNow(), std::vector<ServerStatus>(8, ServerStatus{serverOnline, "de_nuke", 5, 10, 3}));

    // The stuck query's late answer changes nothing.
    {
        std::lock_guard lock(surfGate.Lock);
        surfGate.Open = true;
    }
    surfGate.Opened.notify_all();
    std::this_thread::sleep_for(milliseconds(50));
    EXPECT_EQ(tableNow(), std::vector<ServerStatus>(8, ServerStatus{serverOnline, "de_nuke", 5, 10, 3}));
    EXPECT_TRUE(takePostedMessages().empty());
}

TEST_F(RefreshBound, aServersLineIsSaidWhenItsOutcomeChangesNotAtEveryRefresh) {
    std::fill(std::begin(outcomes), std::end(outcomes), QueryOutcome::Online);
    outcomes[4] = QueryOutcome::NoReply;
    startRefresh(scripted);
    ASSERT_EQ(waitForDone(), std::vector<unsigned>{msgRefreshDone});
    serverLines();

    startRefresh(scripted); // the same outcomes again: nothing to say
    ASSERT_EQ(waitForDone(), std::vector<unsigned>{msgRefreshDone});
    EXPECT_EQ(serverLines(), std::vector<std::string>{});

    struct Case {
        QueryOutcome Outcome;
        std::string Line;
    };
    const std::string jail = "kavrin: servers: Kavrin JailBreak (127.0.0.1:27019): ";
    const Case cases[] = {
        {QueryOutcome::Garbage, jail + "offline: a reply of 7 bytes that is no A2S_INFO reply"},
        {QueryOutcome::ChallengeTwice, jail + "offline: answered the echoed challenge with another challenge"},
        {QueryOutcome::Refused, jail + "offline: refused (nothing listens on the port)"},
        {QueryOutcome::NoReply, jail + "offline: no reply within 900 ms"},
        {QueryOutcome::NoSocket, jail + "offline: no socket could be made for the query"},
        {QueryOutcome::Online, jail + "online, map \"de_dust2\", 5/10 players, 3 ms"},
    };
    for (const Case& c : cases) {
        outcomes[4] = c.Outcome;
        startRefresh(scripted);
        ASSERT_EQ(waitForDone(), std::vector<unsigned>{msgRefreshDone});
        EXPECT_EQ(serverLines(), std::vector<std::string>{c.Line});
    }
}

TEST_F(RefreshBound, aRefreshWhoseThreadCannotStartLeavesTheTableAndLetsTheNextOneRun) {
    startRefresh(allOnline);
    ASSERT_EQ(waitForDone(), std::vector<unsigned>{msgRefreshDone});
    const std::vector<ServerStatus> before = tableNow();
    refuseThreadStarts(1);
    startRefresh(scripted);
    EXPECT_FALSE(isRefreshRunning());
    EXPECT_EQ(tableNow(), before);
    std::vector<std::string> said = takeDiagnosticLines();
    EXPECT_EQ(said, std::vector<std::string>{"kavrin: threads: could not start a thread for the status refresh: refused"});

    // A worker that cannot start: its server reads offline, the others are asked.
    refuseThreadStarts(1, 1); // the refresh's own thread starts, the first worker's does not
    startRefresh(allOnline);
    ASSERT_EQ(waitForDone(), std::vector<unsigned>{msgRefreshDone});
    std::vector<ServerStatus> expected(8, ServerStatus{serverOnline, "de_nuke", 5, 10, 3});
    expected[0] = ServerStatus{serverOffline, offlineMap, 0, 0, 0};
    EXPECT_EQ(tableNow(), expected);
    said = takeDiagnosticLines();
    EXPECT_EQ(said.at(0), "kavrin: threads: could not start a thread for the query of Kavrin Public: refused");
    EXPECT_EQ(said.at(1), "kavrin: servers: Kavrin Public (127.0.0.1:27015): offline: no result from its query by "
                          "the refresh's deadline (2000 ms)");
}

} // namespace
