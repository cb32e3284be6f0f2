// startRefresh against the stand-in on the catalogue's own ports (127.0.0.1:27015..27022).
#include <mutex>
#include <shared_mutex>
#include <thread>

#include "base/platform_host.h"
#include "base/state.h"
#include "servers/a2s.h"
#include "servers/refresh.h"
#include "servers/status_table.h"
#include "standin.h"
#include "../support/bytes.h"
#include "../support/statuses.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The catalogue's ports may still be held by another test run; wait for them a while.
constexpr int bindWait = 30;

// The index in the list fixes the port and with it the row expected in the status table: mode 0
// listens on 27015, mode 7 on 27022.
std::vector<std::string> catalogueSpecs(const std::vector<std::string>& modes) {
    std::vector<std::string> specs;
    for (size_t i = 0; i < modes.size(); ++i) {
        specs.push_back("127.0.0.1:" + std::to_string(27015 + i) + " " + modes[i]);
    }
    return specs;
}

std::vector<ServerStatus> readStatuses() {
    return copyStatuses();
}

void setStatuses(const std::vector<ServerStatus>& table) {
    storeStatusesNow(table);
}

struct RefreshTest : ::testing::Test {
    void SetUp() override {
        // No window exists here; the handle is merely a non-null number, put back to null in
        // TearDown.
        hwndMain.store(reinterpret_cast<WindowHandle>(0x1234));
        // Drops messages left by an earlier test, which waitForMessage would otherwise return at
        // once.
        takePostedMessages();
    }
    void TearDown() override { hwndMain.store(nullptr); }

    // Waits for the first message of a running refresh; returns all messages seen by then.
    std::vector<unsigned> waitForMessage(milliseconds limit = milliseconds(5000)) {
        // Polling every 2 ms, this takes messages off the queue. On timeout the result is empty,
        // which fails the callers' comparison with one msgRefreshDone.
        Clock::time_point giveUp = Clock::now() + limit;
        std::vector<unsigned> seen;
        while (seen.empty() && Clock::now() < giveUp) {
            std::this_thread::sleep_for(milliseconds(2));
            seen = takePostedMessages();
        }
        return seen;
    }
};

TEST_F(RefreshTest, everyEntryIsStoredAtItsPosition) {
    Standin standin;
    ASSERT_TRUE(startStandin(standin,
                             catalogueSpecs({
                                 "challenge-then-goldsource map=de_dust2 players=18 max=32",
                                 "goldsource map=de_nuke players=3 max=20",
                                 "source map='  de_inferno ' players=255 max=255",
                                 "m-then-I map=awp_india players=4 max=16",
                                 "silent",
                                 "garbage",
                                 "challenge-twice",
                                 "source map=de_mirage players=64 max=64",
                             }),
                             bindWait));
    setStatuses(std::vector<ServerStatus>(8));
    startRefresh();
    EXPECT_EQ(waitForMessage(), std::vector<unsigned>{msgRefreshDone});
    // Checked right after the message, so the running flag has to be cleared before the message is
    // posted.
    EXPECT_FALSE(isRefreshRunning());

    std::vector<ServerStatus> got = readStatuses();
    ASSERT_EQ(got.size(), 8u);
    // The last number is a ping bound, not a measurement: 1 accepts any positive ping, 0 demands
    // exactly 0. The garbage and challenge-twice servers are offline yet have a ping because
    // something came back; the silent one has none. The spaces around de_inferno must be gone.
    const std::vector<ServerStatus> expected = {
        {serverOnline, "de_dust2", 18, 32, 1},     {serverOnline, "de_nuke", 3, 20, 1},
        {serverOnline, "de_inferno", 255, 255, 1}, {serverOnline, "awp_india", 4, 16, 1},
        {serverOffline, dash, 0, 0, 0},            {serverOffline, dash, 0, 0, 1},
        {serverOffline, dash, 0, 0, 1},            {serverOnline, "de_mirage", 64, 64, 1},
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_GE(got[i].PingMS, expected[i].PingMS) << "entry " << i;
        if (expected[i].PingMS == 0) {
            EXPECT_EQ(got[i].PingMS, 0) << "entry " << i;
        }
        // The measured ping varies from run to run, so once checked it is overwritten to let the
        // whole entries be compared.
        got[i].PingMS = expected[i].PingMS;
        EXPECT_EQ(got[i], expected[i]) << "entry " << i;
    }
    // Offline rows add nothing. The first four rows give 280 players of 323 places; de_mirage, the
    // fifth one online, counts for the other game.
    StatusSummary cs16 = statusSummary(gameCS16, got);
    EXPECT_EQ(cs16.Online, 4);
    EXPECT_EQ(cs16.Players, 18 + 3 + 255 + 4);
    EXPECT_EQ(cs16.Max, 32 + 20 + 255 + 16);
    EXPECT_EQ(statusSummary(gameCS2, got).Online, 1);
}

// A second start while one runs is dropped: one query per server, one message, and the
// readers keep seeing the previous table until the new one is stored whole.
TEST_F(RefreshTest, secondStartWhileRunningIsDropped) {
    Standin standin;
    ASSERT_TRUE(startStandin(standin, catalogueSpecs(std::vector<std::string>(8, "delayed delay=300 players=7")),
                             bindWait));
    const std::vector<ServerStatus> previous(8, ServerStatus{serverOffline, "previous", 1, 2, 3});
    setStatuses(previous);
    takeInvalidateCount();
    startRefresh();
    EXPECT_TRUE(isRefreshRunning());
    EXPECT_EQ(takeInvalidateCount(), 1); // the footer shows the refresh at once
    startRefresh();
    // Every query is in flight (its request arrived, no reply has left the stand-in yet): what
    // readers see now is the previous table.
    const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(10);
    while (countLogged(readLog(standin), true) < 8 && Clock::now() < giveUp) {
        std::this_thread::sleep_for(milliseconds(2));
    }
    ASSERT_EQ(countLogged(readLog(standin), true), 8u);
    EXPECT_EQ(readStatuses(), previous);
    ASSERT_EQ(countLogged(readLog(standin), false), 0u) << "a reply left before the table was read";
    startRefresh();
    EXPECT_EQ(takeInvalidateCount(), 0); // dropped starts repaint nothing

    EXPECT_EQ(waitForMessage(), std::vector<unsigned>{msgRefreshDone});
    for (const ServerStatus& s : readStatuses()) {
        EXPECT_EQ(s.State, serverOnline);
        EXPECT_EQ(s.Players, 7);
        EXPECT_GE(s.PingMS, 300);
    }
    std::this_thread::sleep_for(milliseconds(400));
    EXPECT_TRUE(takePostedMessages().empty());
    std::vector<LoggedDatagram> log = readLog(standin);
    for (int64_t port : standin.Ports) {
        EXPECT_EQ(datagrams(log, port, true).size(), 1u) << port;
    }
}

// Every server counts its replies (players=count) and answers after a different delay,
// so the entries of one refresh agree and those of consecutive refreshes differ.
TEST_F(RefreshTest, readersSeeWholeRefreshesNeverAMix) {
    std::vector<std::string> modes;
    for (int i = 0; i < 8; ++i) {
        // Replies are spread from 0 to 84 ms, so rows stored one by one would leave the table
        // mixed for a while.
        modes.push_back("source players=count delay=" + std::to_string(i * 12));
    }
    Standin standin;
    ASSERT_TRUE(startStandin(standin, catalogueSpecs(modes), bindWait));
    setStatuses(std::vector<ServerStatus>(8));

    std::atomic<bool> stop{false};
    std::atomic<int> reads{0};
    std::atomic<int> mixed{0};
    std::thread reader([&] {
        while (!stop.load()) {
            std::vector<ServerStatus> seen = readStatuses();
            for (const ServerStatus& s : seen) {
                // Each check works on one copy of the table, and a mixed copy counts once however
                // many rows differ.
                if (s.Players != seen[0].Players || s.State != seen[0].State) {
                    ++mixed;
                    break;
                }
            }
            ++reads;
            std::this_thread::yield();
        }
    });
    constexpr int rounds = 5;
    for (int round = 1; round <= rounds; ++round) {
        startRefresh();
        // Only EXPECT is used while the reader runs: a failing ASSERT would return with the thread
        // still joinable, and its destructor would end the process.
        EXPECT_EQ(waitForMessage(), std::vector<unsigned>{msgRefreshDone}) << "round " << round;
        // Row 7 answers last, and its count equals the round only if each refresh queried it
        // exactly once.
        EXPECT_EQ(readStatuses()[7].Players, round);
    }
    stop.store(true);
    reader.join();
    EXPECT_EQ(mixed.load(), 0);
    // Guards against a reader that hardly ran, for which zero mixed tables would prove nothing.
    EXPECT_GT(reads.load(), rounds);
}

TEST_F(RefreshTest, allSilentEndsAfterOneDeadline) {
    Standin standin;
    ASSERT_TRUE(startStandin(standin, catalogueSpecs(std::vector<std::string>(8, "silent")), bindWait));
    setStatuses(std::vector<ServerStatus>(8));
    Clock::time_point start = Clock::now();
    startRefresh();
    EXPECT_EQ(waitForMessage(), std::vector<unsigned>{msgRefreshDone});
    auto elapsed = std::chrono::duration_cast<milliseconds>(Clock::now() - start);
    EXPECT_GE(elapsed.count(), 900);
    // In parallel, one deadline and not eight: every request reached the servers before the
    // first query's deadline passed (one after another, each would come 900 ms after the last).
    double first = 1e300;
    double lastIn = 0;
    for (const LoggedDatagram& d : readLog(standin)) {
        if (!d.Incoming) continue;
        first = std::min(first, d.Time);
        lastIn = std::max(lastIn, d.Time);
    }
    EXPECT_EQ(countLogged(readLog(standin), true), 8u);
    EXPECT_LT(lastIn - first, 0.9) << "the queries did not run side by side";
    EXPECT_FALSE(isRefreshRunning());
    for (const ServerStatus& s : readStatuses()) {
        EXPECT_EQ(s, (ServerStatus{serverOffline, dash, 0, 0, 0}));
    }
}

} // namespace
