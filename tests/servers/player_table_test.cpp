// The player lists: asked for on demand, one query per server at a time, a fresh list shown
// again without asking, names cleaned and the list in the card's order.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "base/diagnostics_host.h"
#include "base/platform_host.h"
#include "base/threads_host.h"
#include "base/state.h"
#include "servers/player_table.h"
#include "../support/posted.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A query the test lets end when it wants, counting how many were started.
struct Gate {
    std::mutex Lock;
    std::condition_variable Opened;
    bool Open = false;
    std::atomic<int> Started{0};
};
Gate& gate = *new Gate;

PlayerQueryResult gatedQuery(const Server&) {
    ++gate.Started;
    std::unique_lock lock(gate.Lock);
    gate.Opened.wait(lock, [] { return gate.Open; });
    return {true, {{"low", 1, 50}, {"z\xE2\x80\xAE" "mid", 5, 10}, {"high\x1B", 9, 5},
                   {"mid-longer", 5, 400}, {"\xE2\x80\x8B", 0, 0}, {std::string(300, 'n'), -1, 9}}};
}

PlayerQueryResult silentServer(const Server&) {
    ++gate.Started;
    return {};
}

struct PlayerTableTest : ::testing::Test {
    void SetUp() override {
        hwndMain.store(reinterpret_cast<WindowHandle>(0x1234));
        takePostedMessages();
        resetPlayerLists();
        gate.Open = false;
        gate.Started = 0;
    }
    void TearDown() override {
        open();
        hwndMain.store(nullptr);
    }
    static bool stored(int64_t index) {
        for (int i = 0; i < 500; ++i) {
            if (copyPlayerList(index).State != PlayerListState::Loading) return true;
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }
    static void close() {
        std::lock_guard guard(gate.Lock);
        gate.Open = false;
    }
    static void open() {
        {
            std::lock_guard guard(gate.Lock);
            gate.Open = true;
        }
        gate.Opened.notify_all();
    }
};

TEST_F(PlayerTableTest, oneQueryAtATimeAndAFreshListIsNotAskedAgain) {
    const Clock::time_point t0 = Clock::now();
    requestPlayers(2, gatedQuery, t0);
    requestPlayers(2, gatedQuery, t0 + 1s); // the first still runs: dropped
    EXPECT_EQ(copyPlayerList(2).State, PlayerListState::Loading);
    open();
    ASSERT_EQ(postedUntil(msgPlayersDone), std::vector<unsigned>{msgPlayersDone});
    EXPECT_EQ(gate.Started.load(), 1);

    const PlayerList list = copyPlayerList(2);
    ASSERT_EQ(list.State, PlayerListState::Listed);
    // Highest score first, then the longest time; names cleaned as all outside text, and cut to
    // 64 bytes before they are kept.
    const std::vector<Player> expected = {{"high", 9, 5}, {"mid-longer", 5, 400}, {"zmid", 5, 10},
                                          {"low", 1, 50}, {"\xE2\x80\x94", 0, 0},
                                          {std::string(64, 'n'), -1, 9}};
    EXPECT_EQ(list.Players, expected);

    requestPlayers(2, gatedQuery, list.Fetched + 9s);
    EXPECT_EQ(gate.Started.load(), 1) << "younger than 10 s: shown again";
    EXPECT_EQ(copyPlayerList(2).State, PlayerListState::Listed);
    close(); // so that the next query is still running when it is looked at
    requestPlayers(2, gatedQuery, list.Fetched + 10s);
    EXPECT_EQ(copyPlayerList(2).State, PlayerListState::Loading) << "10 s old: asked again";
    open();
    ASSERT_EQ(postedUntil(msgPlayersDone), std::vector<unsigned>{msgPlayersDone});
    EXPECT_EQ(gate.Started.load(), 2);
    EXPECT_EQ(copyPlayerList(5).State, PlayerListState::NotAsked) << "other servers untouched";
}

TEST_F(PlayerTableTest, noAnswerIsKeptAsUnavailableForAsLong) {
    const Clock::time_point t0 = Clock::now();
    requestPlayers(0, silentServer, t0);
    ASSERT_EQ(postedUntil(msgPlayersDone), std::vector<unsigned>{msgPlayersDone});
    const PlayerList list = copyPlayerList(0);
    EXPECT_EQ(list.State, PlayerListState::Unavailable);
    requestPlayers(0, silentServer, list.Fetched + 5s);
    EXPECT_EQ(gate.Started.load(), 1);
    requestPlayers(-1, silentServer, t0);
    requestPlayers(8, silentServer, t0);
    EXPECT_EQ(gate.Started.load(), 1) << "no such server";
}

// Each query's outcome is a diagnostic line.
TEST_F(PlayerTableTest, eachQuerysOutcomeIsSaid) {
    takeDiagnosticLines();
    open();
    requestPlayers(1, gatedQuery, Clock::now());
    ASSERT_TRUE(stored(1));
    requestPlayers(3, silentServer, Clock::now());
    ASSERT_TRUE(stored(3));
    EXPECT_EQ(takeDiagnosticLines(),
              (std::vector<std::string>{"kavrin: players: Kavrin Dust2 Only (127.0.0.1:27016): 6 players listed",
                                        "kavrin: players: Kavrin AWP (127.0.0.1:27018): no list: no answer, or a "
                                        "broken, compressed or oversized reply"}));
}

// A query whose thread cannot start leaves no card loading for ever: the list is unavailable.
TEST_F(PlayerTableTest, aQueryWhoseThreadCannotStartIsNoList) {
    refuseThreadStarts(1);
    requestPlayers(4, gatedQuery, Clock::now());
    EXPECT_EQ(copyPlayerList(4).State, PlayerListState::Unavailable);
    EXPECT_EQ(takePostedMessages(), std::vector<unsigned>{msgPlayersDone});
    EXPECT_EQ(gate.Started.load(), 0);
}

} // namespace
