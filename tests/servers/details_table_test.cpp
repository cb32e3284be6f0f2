// The details table: both parts of a server's details asked for by one request, each on a query
// of its own, one query per part at a time, a fresh answer shown again without asking, names
// cleaned and the list in the card's order, and neither part waiting for the other.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "../support/posted.h"
#include "base/diagnostics_host.h"
#include "base/platform_host.h"
#include "base/state.h"
#include "base/threads_host.h"
#include "servers/details_table.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Queries that end when the test opens their gate, counting how many were started.
struct Gate {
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
Gate& playersGate = *new Gate;
Gate& rulesGate = *new Gate;

PlayerQueryResult gatedPlayers(const Server&) {
    playersGate.wait();
    return {true, {{"low", 1, 50}, {"z\xE2\x80\xAE" "mid", 5, 10}, {"high\x1B", 9, 5},
                   {"mid-longer", 5, 400}, {"\xE2\x80\x8B", 0, 0}, {std::string(300, 'n'), -1, 9}}};
}
PlayerQueryResult silentPlayers(const Server&) {
    ++playersGate.Started;
    return {};
}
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

const DetailQueries gated{gatedPlayers, gatedRules};
const DetailQueries silent{silentPlayers, silentRules};

// Each test's own table, kept for the process's life (a query thread may still be leaving it
// after its test ended): never destroyed, and reachable from here.
std::vector<DetailsTable*>& keptTables = *new std::vector<DetailsTable*>;
DetailsTable& newTable() {
    keptTables.push_back(new DetailsTable);
    return *keptTables.back();
}

struct DetailsTableTest : ::testing::Test {
    DetailsTable& Table = newTable();
    int Answers = 0; // the msgDetailsDone posts awaited so far

    void SetUp() override {
        hwndMain.store(reinterpret_cast<WindowHandle>(0x1234));
        takePostedMessages();
        for (Gate* g : {&playersGate, &rulesGate}) {
            g->close();
            g->Started = 0;
        }
    }
    void TearDown() override {
        playersGate.open();
        rulesGate.open();
        // Every query of a test has stored its answer before the next test.
        for (int i = 0; i < 8; ++i) {
            const ServerDetails d = copyDetails(Table, i);
            EXPECT_NE(d.Players.State, DetailState::Loading);
            EXPECT_NE(d.Rules.State, DetailState::Loading);
        }
        hwndMain.store(nullptr);
    }
    // Waits for the next count answers to be stored (their msgDetailsDone), and no more.
    void answered(int count = 1) {
        int got = 0;
        while (got < count) {
            const std::vector<unsigned> posted = postedUntil(msgDetailsDone);
            ASSERT_FALSE(posted.empty()) << "no answer stored";
            for (unsigned m : posted) {
                ASSERT_EQ(m, msgDetailsDone);
                ++got;
            }
        }
        EXPECT_EQ(got, count);
    }
    ServerDetails of(int64_t index) { return copyDetails(Table, index); }
};

TEST_F(DetailsTableTest, oneQueryAPartAtATimeAndAFreshAnswerIsNotAskedAgain) {
    const Clock::time_point t0 = Clock::now();
    requestDetails(Table, 2, gated, t0);
    requestDetails(Table, 2, gated, t0 + 1s); // the first still run: dropped
    EXPECT_EQ(of(2).Players.State, DetailState::Loading);
    EXPECT_EQ(of(2).Rules.State, DetailState::Loading);
    playersGate.open();
    rulesGate.open();
    answered(2);
    EXPECT_EQ(playersGate.Started.load(), 1);
    EXPECT_EQ(rulesGate.Started.load(), 1);

    const ServerDetails d = of(2);
    ASSERT_EQ(d.Players.State, DetailState::Answered);
    // Highest score first, then the longest time; names cleaned as all outside text, and cut to
    // 64 bytes before they are kept.
    const std::vector<Player> expected = {{"high", 9, 5}, {"mid-longer", 5, 400}, {"zmid", 5, 10},
                                          {"low", 1, 50}, {"\xE2\x80\x94", 0, 0},
                                          {std::string(64, 'n'), -1, 9}};
    EXPECT_EQ(d.Players.Players, expected);
    EXPECT_EQ(d.Rules.State, DetailState::Answered);
    EXPECT_EQ(d.Rules.NextMap, "de_nuke");
    EXPECT_EQ(d.Rules.TimeLeft, "12:34");

    requestDetails(Table, 2, gated, std::max(d.Players.Fetched, d.Rules.Fetched) + 9s);
    EXPECT_EQ(playersGate.Started.load() + rulesGate.Started.load(), 2) << "younger than 10 s: shown again";
    EXPECT_EQ(of(2), d);
    playersGate.close(); // so that the next queries still run when they are looked at
    rulesGate.close();
    requestDetails(Table, 2, gated, std::max(d.Players.Fetched, d.Rules.Fetched) + 10s);
    EXPECT_EQ(of(2).Players.State, DetailState::Loading) << "10 s old: asked again";
    EXPECT_EQ(of(2).Rules.State, DetailState::Loading);
    EXPECT_EQ(of(2).Rules.TimeLeft, "") << "an old time left is not shown while asking";
    playersGate.open();
    rulesGate.open();
    answered(2);
    EXPECT_EQ(playersGate.Started.load() + rulesGate.Started.load(), 4);
    EXPECT_EQ(of(5), ServerDetails{}) << "other servers untouched";
}

TEST_F(DetailsTableTest, noAnswerIsKeptAsUnavailableForAsLong) {
    const Clock::time_point t0 = Clock::now();
    requestDetails(Table, 0, silent, t0);
    answered(2);
    const ServerDetails d = of(0);
    EXPECT_EQ(d.Players.State, DetailState::Unavailable);
    EXPECT_EQ(d.Rules.State, DetailState::Unavailable);
    EXPECT_EQ(d.Rules.NextMap, "");
    requestDetails(Table, 0, silent, std::max(d.Players.Fetched, d.Rules.Fetched) + 5s);
    EXPECT_EQ(playersGate.Started.load() + rulesGate.Started.load(), 2);
    requestDetails(Table, -1, silent, t0);
    requestDetails(Table, 8, silent, t0);
    EXPECT_EQ(playersGate.Started.load() + rulesGate.Started.load(), 2) << "no such server";
    EXPECT_EQ(of(8), ServerDetails{});
}

// A rules query that has not ended holds up neither the player query nor its list, and the
// other way round.
TEST_F(DetailsTableTest, neitherPartWaitsForTheOther) {
    requestDetails(Table, 1, gated, Clock::now());
    playersGate.open(); // the rules query still waits
    answered();
    EXPECT_EQ(of(1).Players.State, DetailState::Answered);
    EXPECT_EQ(of(1).Rules.State, DetailState::Loading);
    rulesGate.open();
    answered();

    rulesGate.close();
    playersGate.close();
    requestDetails(Table, 2, gated, Clock::now());
    rulesGate.open(); // the player query still waits
    answered();
    EXPECT_EQ(of(2).Rules.NextMap, "de_nuke");
    EXPECT_EQ(of(2).Players.State, DetailState::Loading);
    playersGate.open();
    answered();
}

// Each query's outcome is a diagnostic line: a list, no list; rules shown, an answer without
// the keys, none.
TEST_F(DetailsTableTest, eachQuerysOutcomeIsSaid) {
    takeDiagnosticLines();
    playersGate.open();
    rulesGate.open();
    requestDetails(Table, 1, gated, Clock::now());
    answered(2);
    requestDetails(Table, 2, {silentPlayers, rulesWithoutTheKeys}, Clock::now());
    answered(2);
    requestDetails(Table, 3, silent, Clock::now());
    answered(2);
    std::vector<std::string> said = takeDiagnosticLines();
    std::sort(said.begin(), said.end()); // each part's thread says its own, in any order
    EXPECT_EQ(said, (std::vector<std::string>{
                        "kavrin: players: Kavrin AWP (127.0.0.1:27018): no list: no answer, or a broken, compressed or oversized reply",
                        "kavrin: players: Kavrin DeathMatch (127.0.0.1:27017): no list: no answer, or a broken, compressed or oversized reply",
                        "kavrin: players: Kavrin Dust2 Only (127.0.0.1:27016): 6 players listed",
                        "kavrin: rules: Kavrin AWP (127.0.0.1:27018): no rules: no answer, or a broken, compressed or oversized reply",
                        "kavrin: rules: Kavrin DeathMatch (127.0.0.1:27017): rules answered, neither a next map nor a time left among them",
                        "kavrin: rules: Kavrin Dust2 Only (127.0.0.1:27016): rules answered, next map \"de_nuke\", time left \"12:34\""}));
}

// A query whose thread cannot start leaves no card loading for ever: that part is unavailable.
TEST_F(DetailsTableTest, aQueryWhoseThreadCannotStartIsNoAnswer) {
    refuseThreadStarts(2);
    requestDetails(Table, 4, gated, Clock::now());
    EXPECT_EQ(of(4).Players.State, DetailState::Unavailable);
    EXPECT_EQ(of(4).Rules.State, DetailState::Unavailable);
    EXPECT_EQ(takePostedMessages(), (std::vector<unsigned>{msgDetailsDone, msgDetailsDone}));
    EXPECT_EQ(playersGate.Started.load() + rulesGate.Started.load(), 0);
}

} // namespace
