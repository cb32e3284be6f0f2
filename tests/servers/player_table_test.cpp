// The player lists: asked for on demand, one query per server at a time, a fresh list shown
// again without asking, names cleaned and the list in the card's order.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "base/platform_host.h"
#include "base/state.h"
#include "servers/player_table.h"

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
                   {"mid-longer", 5, 400}, {"\xE2\x80\x8B", 0, 0}}};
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
    static void open() {
        {
            std::lock_guard guard(gate.Lock);
            gate.Open = true;
        }
        gate.Opened.notify_all();
    }
    static bool stored(int64_t index) {
        for (int i = 0; i < 500; ++i) {
            if (copyPlayerList(index).State != PlayerListState::Loading) return true;
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }
};

TEST_F(PlayerTableTest, oneQueryAtATimeAndAFreshListIsNotAskedAgain) {
    const Clock::time_point t0 = Clock::now();
    requestPlayers(2, gatedQuery, t0);
    requestPlayers(2, gatedQuery, t0 + 1s); // the first still runs: dropped
    EXPECT_EQ(copyPlayerList(2).State, PlayerListState::Loading);
    open();
    ASSERT_TRUE(stored(2));
    EXPECT_EQ(gate.Started.load(), 1);
    EXPECT_EQ(takePostedMessages(), std::vector<unsigned>{msgPlayersDone});

    const PlayerList list = copyPlayerList(2);
    ASSERT_EQ(list.State, PlayerListState::Listed);
    // Highest score first, then the longest time; names cleaned as all outside text.
    const std::vector<Player> expected = {{"high", 9, 5}, {"mid-longer", 5, 400}, {"zmid", 5, 10},
                                          {"low", 1, 50}, {"\xE2\x80\x94", 0, 0}};
    EXPECT_EQ(list.Players, expected);

    requestPlayers(2, gatedQuery, list.Fetched + 9s);
    EXPECT_EQ(gate.Started.load(), 1) << "younger than 10 s: shown again";
    EXPECT_EQ(copyPlayerList(2).State, PlayerListState::Listed);
    { // closed again: the second query must still be Loading when it is looked at
        std::lock_guard guard(gate.Lock);
        gate.Open = false;
    }
    requestPlayers(2, gatedQuery, list.Fetched + 10s);
    EXPECT_EQ(copyPlayerList(2).State, PlayerListState::Loading) << "10 s old: asked again";
    open();
    ASSERT_TRUE(stored(2));
    EXPECT_EQ(gate.Started.load(), 2);
    EXPECT_EQ(copyPlayerList(5).State, PlayerListState::NotAsked) << "other servers untouched";
}

TEST_F(PlayerTableTest, noAnswerIsKeptAsUnavailableForAsLong) {
    const Clock::time_point t0 = Clock::now();
    requestPlayers(0, silentServer, t0);
    ASSERT_TRUE(stored(0));
    const PlayerList list = copyPlayerList(0);
    EXPECT_EQ(list.State, PlayerListState::Unavailable);
    requestPlayers(0, silentServer, list.Fetched + 5s);
    EXPECT_EQ(gate.Started.load(), 1);
    requestPlayers(-1, silentServer, t0);
    requestPlayers(8, silentServer, t0);
    EXPECT_EQ(gate.Started.load(), 1) << "no such server";
}

} // namespace
