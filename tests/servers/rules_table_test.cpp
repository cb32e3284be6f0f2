// The rules table: asked for on demand, one query per server at a time, a fresh answer shown
// again without asking, and never waiting for the player list nor it for the rules.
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
#include "servers/rules_table.h"
#include "../support/posted.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Queries that end when the test opens their gate, counting how many were started.
struct DetailGate {
    std::mutex Lock;
    std::condition_variable Opened;
    bool Open = false;
    std::atomic<int> Started{0};

    void wait() {
        ++Started;
        std::unique_lock lock(Lock);
        Opened.wait(lock, [this] { return Open; });
    }
    void open() {
        {
            std::lock_guard guard(Lock);
            Open = true;
        }
        Opened.notify_all();
    }
    void close() {
        std::lock_guard guard(Lock);
        Open = false;
    }
};
DetailGate& rulesGate = *new DetailGate;
DetailGate& playersGate = *new DetailGate;

RulesQueryResult gatedRules(const Server&) {
    rulesGate.wait();
    return {true, {"de_nuke", "12:34"}};
}

RulesQueryResult rulesWithoutTheKeys(const Server&) {
    ++rulesGate.Started;
    return {true, {}};
}

RulesQueryResult silentRules(const Server&) {
    ++rulesGate.Started;
    return {};
}

PlayerQueryResult gatedPlayers(const Server&) {
    playersGate.wait();
    return {true, {{"Ďurko", 3, 60}}};
}

struct RulesTableTest : ::testing::Test {
    void SetUp() override {
        hwndMain.store(reinterpret_cast<WindowHandle>(0x1234));
        takePostedMessages();
        resetServerRules();
        resetPlayerLists();
        for (DetailGate* g : {&rulesGate, &playersGate}) {
            g->close();
            g->Started = 0;
        }
    }
    void TearDown() override {
        rulesGate.open();
        playersGate.open();
        // Every query of a test has ended before the next one resets the tables.
        for (int64_t i = 0; i < 8; ++i) EXPECT_TRUE(settled(i)) << "a query still runs";
        hwndMain.store(nullptr);
    }
    static bool rulesStored(int64_t index) {
        for (int i = 0; i < 500; ++i) {
            if (copyServerRules(index).State != RulesState::Loading) return true;
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }
    static bool playersStored(int64_t index) {
        for (int i = 0; i < 500; ++i) {
            if (copyPlayerList(index).State != PlayerListState::Loading) return true;
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }
    static bool settled(int64_t index) {
        return rulesStored(index) && playersStored(index);
    }
};

TEST_F(RulesTableTest, oneQueryAtATimeAndAFreshAnswerIsNotAskedAgain) {
    const Clock::time_point t0 = Clock::now();
    requestRules(3, gatedRules, t0);
    requestRules(3, gatedRules, t0 + 1s); // the first still runs: dropped
    EXPECT_EQ(copyServerRules(3).State, RulesState::Loading);
    rulesGate.open();
    ASSERT_EQ(postedUntil(msgRulesDone), std::vector<unsigned>{msgRulesDone});
    EXPECT_EQ(rulesGate.Started.load(), 1);

    const ServerRules rules = copyServerRules(3);
    EXPECT_EQ(rules.State, RulesState::Answered);
    EXPECT_EQ(rules.NextMap, "de_nuke");
    EXPECT_EQ(rules.TimeLeft, "12:34");

    requestRules(3, gatedRules, rules.Fetched + 9s);
    EXPECT_EQ(rulesGate.Started.load(), 1) << "younger than 10 s: shown again";
    EXPECT_EQ(copyServerRules(3), rules);
    rulesGate.close(); // so that the next query is still running when it is looked at
    requestRules(3, gatedRules, rules.Fetched + 10s);
    EXPECT_EQ(copyServerRules(3).State, RulesState::Loading) << "10 s old: asked again";
    EXPECT_EQ(copyServerRules(3).TimeLeft, "") << "an old time left is not shown while asking";
    rulesGate.open();
    ASSERT_EQ(postedUntil(msgRulesDone), std::vector<unsigned>{msgRulesDone});
    EXPECT_EQ(rulesGate.Started.load(), 2);
    EXPECT_EQ(copyServerRules(4).State, RulesState::NotAsked) << "other servers untouched";
}

TEST_F(RulesTableTest, noAnswerIsKeptAsUnavailableForAsLong) {
    const Clock::time_point t0 = Clock::now();
    requestRules(1, silentRules, t0);
    ASSERT_EQ(postedUntil(msgRulesDone), std::vector<unsigned>{msgRulesDone});
    const ServerRules rules = copyServerRules(1);
    EXPECT_EQ(rules.State, RulesState::Unavailable);
    EXPECT_EQ(rules.NextMap, "");
    requestRules(1, silentRules, rules.Fetched + 5s);
    EXPECT_EQ(rulesGate.Started.load(), 1);
    requestRules(-1, silentRules, t0);
    requestRules(8, silentRules, t0);
    EXPECT_EQ(rulesGate.Started.load(), 1) << "no such server";
    EXPECT_EQ(copyServerRules(8), ServerRules{});
}

// The card starts both queries of one server: a rules query that has not ended holds up
// neither the player query nor its list, and the other way round.
TEST_F(RulesTableTest, neitherTheRulesNorThePlayersWaitForTheOther) {
    const Clock::time_point t0 = Clock::now();
    requestRules(1, gatedRules, t0);
    requestPlayers(1, gatedPlayers, t0);
    ASSERT_EQ(copyServerRules(1).State, RulesState::Loading);
    ASSERT_EQ(copyPlayerList(1).State, PlayerListState::Loading);

    playersGate.open(); // the rules query still waits
    ASSERT_EQ(postedUntil(msgPlayersDone), std::vector<unsigned>{msgPlayersDone});
    EXPECT_EQ(copyPlayerList(1).State, PlayerListState::Listed);
    EXPECT_EQ(copyServerRules(1).State, RulesState::Loading);

    rulesGate.open();
    ASSERT_EQ(postedUntil(msgRulesDone), std::vector<unsigned>{msgRulesDone});

    // And a player query that has not ended holds up no rules query.
    rulesGate.close();
    playersGate.close();
    requestPlayers(2, gatedPlayers, t0);
    requestRules(2, gatedRules, t0);
    rulesGate.open();
    ASSERT_EQ(postedUntil(msgRulesDone), std::vector<unsigned>{msgRulesDone});
    EXPECT_EQ(copyServerRules(2).NextMap, "de_nuke");
    EXPECT_EQ(copyPlayerList(2).State, PlayerListState::Loading);
    playersGate.open();
    EXPECT_EQ(postedUntil(msgPlayersDone), std::vector<unsigned>{msgPlayersDone});
}

// Each query's outcome is a diagnostic line: what was shown, an answer without the keys, none.
TEST_F(RulesTableTest, eachQuerysOutcomeIsSaid) {
    takeDiagnosticLines();
    rulesGate.open();
    requestRules(1, gatedRules, Clock::now());
    ASSERT_TRUE(rulesStored(1));
    requestRules(2, rulesWithoutTheKeys, Clock::now());
    ASSERT_TRUE(rulesStored(2));
    requestRules(3, silentRules, Clock::now());
    ASSERT_TRUE(rulesStored(3));
    EXPECT_EQ(takeDiagnosticLines(),
              (std::vector<std::string>{
                  "kavrin: rules: Kavrin Dust2 Only (127.0.0.1:27016): rules answered, next map \"de_nuke\", time left \"12:34\"",
                  "kavrin: rules: Kavrin DeathMatch (127.0.0.1:27017): rules answered, neither a next map nor a time left among them",
                  "kavrin: rules: Kavrin AWP (127.0.0.1:27018): no rules: no answer, or a broken, compressed or oversized reply"}));
}

// A query whose thread cannot start leaves no rules line loading for ever: the rules are unavailable.
TEST_F(RulesTableTest, aQueryWhoseThreadCannotStartIsNoRules) {
    refuseThreadStarts(1);
    requestRules(4, gatedRules, Clock::now());
    EXPECT_EQ(copyServerRules(4).State, RulesState::Unavailable);
    EXPECT_EQ(takePostedMessages(), std::vector<unsigned>{msgRulesDone});
    EXPECT_EQ(rulesGate.Started.load(), 0);
}

} // namespace
