// The status table's stores: each entry takes only a result known later than the one it holds,
// so a refresh and a slot check, whichever ends last, leave the newer result of each server.
#include <gtest/gtest.h>

#include "../support/statuses.h"
#include "servers/status_table.h"

namespace {

std::vector<ServerStatus> tableOf(const ServerStatus& status) {
    return std::vector<ServerStatus>(servers.size(), status);
}

TEST(StatusTable, anEntryKeepsTheNewerResult) {
    const ServerStatus old = online("de_dust2", 32, 32, 9);
    const ServerStatus newer = online("de_dust2", 31, 32, 9);
    storeStatusesNow(tableOf(ServerStatus{}));
    const uint64_t refreshWorker = newStatusStamp(); // a refresh's result known first...
    const uint64_t check = newStatusStamp();         // ...then a check's, stored at once
    EXPECT_LT(refreshWorker, check) << "stamps only grow";
    storeStatus(1, newer, check);
    std::vector<uint64_t> stamps(servers.size(), refreshWorker);
    storeStatuses(tableOf(old), stamps); // the refresh ends later
    std::vector<ServerStatus> expected = tableOf(old);
    expected[1] = newer;
    EXPECT_EQ(copyStatuses(), expected) << "the check's newer result stays in its row";

    storeStatus(1, offline(), refreshWorker);
    EXPECT_EQ(copyStatuses()[1], newer) << "an older result is dropped";
    storeStatus(1, offline(), check);
    EXPECT_EQ(copyStatuses()[1], newer) << "and one of the same moment";
    const uint64_t later = newStatusStamp();
    stamps[1] = later;
    storeStatuses(tableOf(offline()), stamps);
    EXPECT_EQ(copyStatuses()[1], offline()) << "a later refresh result replaces it";
    EXPECT_EQ(copyStatuses()[0], old) << "entries the later store holds older results for stay";

    storeStatus(-1, newer, newStatusStamp());
    storeStatus(static_cast<int64_t>(servers.size()), newer, newStatusStamp());
    storeStatusesNow(tableOf(ServerStatus{}));
    EXPECT_EQ(copyStatuses(), tableOf(ServerStatus{})) << "a whole store now replaces everything";
}

} // namespace
