/*
 * Checks the fixed list of eight servers, the state their status table starts in, and the summary
 * and fullness worked out from statuses. An environment copies the table before the first test
 * runs, and the test of the starting state reads that copy, since the live table may have been
 * refreshed by then. The summary and fullness tests bring statuses of their own and do not touch
 * the live table. Position ties everything together: entry i of a table belongs to server i of the
 * catalogue, with 0 to 6 for CS 1.6 and 7 for CS2.
 */
#include <gtest/gtest.h>

#include "../support/statuses.h"
#include "base/settings.h"
#include "base/types.h"
#include "servers/catalogue.h"
#include "servers/status_table.h"

namespace {

// What the table held at program start, captured before any test could refresh it.
struct InitialState : ::testing::Environment {
    std::vector<ServerStatus> Table;
    StatusSummary CS16;
    StatusSummary CS2;

    void SetUp() override {
        Table = copyStatuses();
        CS16 = statusSummary(gameCS16, Table);
        CS2 = statusSummary(gameCS2, Table);
    }
};

// Registered while globals are initialised, so that it is in place before the tests are run.
// GoogleTest owns the object from then on and deletes it, so it must not be deleted here.
InitialState* const initialState =
    static_cast<InitialState*>(::testing::AddGlobalTestEnvironment(new InitialState));

ServerStatus onDust2(int64_t players, int64_t max, int64_t ping) {
    return online("de_dust2", players, max, ping);
}

TEST(Catalogue, serverIndicesFollowCatalogueOrder) {
    EXPECT_EQ(serverIndices(gameCS16), (std::vector<int64_t>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(serverIndices(gameCS2), (std::vector<int64_t>{7}));
}

TEST(Catalogue, tableStartsUnqueriedAndEmpty) {
    EXPECT_EQ(initialState->Table, std::vector<ServerStatus>(8));
    EXPECT_EQ(initialState->CS16, (StatusSummary{0, 0, 0, 0}));
    EXPECT_EQ(initialState->CS2, (StatusSummary{0, 0, 0, 0}));
}

TEST(Catalogue, everyEntryGoesToTheBuildAddress) {
    ASSERT_EQ(servers.size(), 8u);
    for (size_t i = 0; i < servers.size(); ++i) {
        EXPECT_EQ(servers[i].IP, serverIP);
        EXPECT_EQ(servers[i].Host, serverHost);
        // The ports follow the catalogue order without a gap, from 27015 to 27022. Inserting or
        // moving an entry therefore changes the port of those after it.
        EXPECT_EQ(servers[i].Port, 27015 + static_cast<int64_t>(i));
    }
}

struct SummaryCase {
    const char* Name;
    std::vector<ServerStatus> Table; // positions 0..6 CS 1.6, 7 CS2
    StatusSummary CS16;
    StatusSummary CS2;
};

// A summary holds the online servers, their players, their slots and their average ping, rounded
// down. In the last case CS 1.6 has two online: 1 + 255 = 256 players, 10 + 255 = 265 slots and
// (10 + 21) / 2 = 15 ms; the offline 500 is left out. An online server with ping 0 adds its
// players but is not part of the average, so 0 and 30 give 30, not 15.
TEST(Catalogue, statusSummaryCountsOnlineServersOfOneGame) {
    const ServerStatus zero{};
    const std::vector<SummaryCase> cases = {
        {"all unqueried", std::vector<ServerStatus>(8), {0, 0, 0, 0}, {0, 0, 0, 0}},
        {"all CS 1.6 offline, with pings",
         {offline(40), offline(1), offline(0), offline(900), offline(5), offline(7), offline(3), onDust2(5, 10, 20)},
         {0, 0, 0, 0}, {1, 5, 10, 20}},
        {"average 10 and 11 is 10",
         {onDust2(3, 32, 10), onDust2(4, 20, 11), zero, zero, zero, zero, zero, zero}, {2, 7, 52, 10}, {0, 0, 0, 0}},
        {"one online with ping 1", {zero, zero, zero, zero, zero, zero, onDust2(0, 16, 1), zero}, {1, 0, 16, 1},
         {0, 0, 0, 0}},
        {"online with ping 0 counts but has no ping",
         {onDust2(2, 10, 0), onDust2(1, 10, 30), zero, zero, zero, zero, zero, zero}, {2, 3, 20, 30}, {0, 0, 0, 0}},
        {"offline ping never enters the average",
         {onDust2(1, 10, 10), offline(500), onDust2(255, 255, 21), zero, zero, zero, zero, onDust2(64, 64, 99)},
         {2, 256, 265, 15}, {1, 64, 64, 99}},
    };
    for (const SummaryCase& c : cases) {
        // Both games are summed from the same table, so a server counted for the wrong game shows
        // up in one of the two results.
        EXPECT_EQ(statusSummary(gameCS16, c.Table), c.CS16) << c.Name;
        EXPECT_EQ(statusSummary(gameCS2, c.Table), c.CS2) << c.Name;
    }
}

// Full is what the row shows: online, and players at least the maximum.
TEST(Catalogue, aServerIsFullWhenOnlineAndItsPlayersReachTheMaximum) {
    struct Case {
        ServerStatus Status;
        bool Full;
        const char* Name;
    };
    // Being online is a condition of its own: 32 of 32 left over in an offline status is not full.
    // The comparison is "at least", which makes 33 of 32 full, and 0 of 0 as well.
    const Case cases[] = {
        {onDust2(32, 32, 9), true, "every slot taken"},
        {onDust2(33, 32, 9), true, "more than the maximum (reserved slots)"},
        {onDust2(31, 32, 9), false, "one slot free"},
        {onDust2(0, 0, 9), true, "a server with no slots"},
        {onDust2(255, 255, 9), true, "the protocol's largest"},
        {offline(40), false, "offline: nothing is known of its slots"},
        {ServerStatus{serverOffline, "de_dust2", 32, 32, 9}, false, "offline with numbers left over"},
        {ServerStatus{}, false, "not queried yet"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isFull(c.Status), c.Full) << c.Name;
    }
}

} // namespace
