// The slot wait's check: one query at a time on a thread of its own, its result stored in the
// status table as a result known now and handed to the window once.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "../support/posted.h"
#include "../support/statuses.h"
#include "base/diagnostics_host.h"
#include "base/platform_host.h"
#include "base/state.h"
#include "base/threads_host.h"
#include "servers/slot_check.h"
#include "servers/status_table.h"

namespace {

// A query held until the test opens the gate: while it waits, a check is running.
std::mutex gateLock;
std::condition_variable gateOpened;
bool gateOpen = false;
std::atomic<int> queried{-1};

ServerStatus heldQuery(Server server) {
    queried.store(static_cast<int>(server.Port));
    std::unique_lock lock(gateLock);
    gateOpened.wait(lock, [] { return gateOpen; });
    return online("de_mirage", 63, 64, 4);
}

void openGate() {
    std::lock_guard lock(gateLock);
    gateOpen = true;
    gateOpened.notify_all();
}

ServerStatus quickQuery(Server) { return online("de_nuke", 5, 10, 8); }

// When the window hears of a check, another is asked for, once: 1 accepted, 0 dropped, -1 not
// yet asked.
std::atomic<bool> askedAtThePost{false};
std::atomic<int> acceptedAtThePost{-1};
void requestAtThePost(unsigned message) {
    if (message != msgSlotCheckDone || askedAtThePost.exchange(true)) return;
    acceptedAtThePost.store(requestSlotCheck(3, quickQuery) ? 1 : 0);
}

struct SlotCheckTest : ::testing::Test {
    void SetUp() override {
        hwndMain.store(reinterpret_cast<WindowHandle>(0x1234));
        gateOpen = false;
        queried.store(-1);
        askedAtThePost.store(false);
        acceptedAtThePost.store(-1);
        takePostedMessages();
        takePostedParams();
    }
    void TearDown() override {
        openGate();
        EXPECT_TRUE(threadsEnded(10000)) << "a check never ended";
        setPostObserver(nullptr);
        takePostedMessages();
        takePostedParams();
        storeStatusesNow(std::vector<ServerStatus>(servers.size()));
        hwndMain.store(nullptr);
    }
};

TEST_F(SlotCheckTest, oneCheckAtATimeItsResultStoredAndHandedOverOnce) {
    storeStatusesNow(std::vector<ServerStatus>(servers.size()));
    const uint64_t refreshWorker = newStatusStamp(); // a refresh under way had its result first
    ASSERT_TRUE(requestSlotCheck(7, heldQuery));
    EXPECT_FALSE(requestSlotCheck(3, heldQuery)) << "a second check while one runs is dropped";
    EXPECT_EQ(takePostedMessages(), std::vector<unsigned>{}) << "nothing before the check ends";
    openGate();
    EXPECT_EQ(postedUntil(msgSlotCheckDone), std::vector<unsigned>{msgSlotCheckDone});
    EXPECT_EQ(queried.load(), 27022) << "the server at the position asked for";
    EXPECT_EQ(takePostedParams(), std::vector<uint64_t>{7}) << "the message names the server checked";
    EXPECT_EQ(copyStatuses()[7], online("de_mirage", 63, 64, 4)) << "the row shows it";

    // The refresh stores afterwards: its older result for the row is dropped, its others kept.
    std::vector<ServerStatus> refreshed(servers.size(), online("de_dust2", 1, 32, 5));
    refreshed[7] = online("de_mirage", 64, 64, 5);
    storeStatuses(refreshed, std::vector<uint64_t>(servers.size(), refreshWorker));
    EXPECT_EQ(copyStatuses()[7], online("de_mirage", 63, 64, 4));
    EXPECT_EQ(copyStatuses()[0], online("de_dust2", 1, 32, 5));
}

// The check lets go before the window hears of it: a check asked for then is accepted.
TEST_F(SlotCheckTest, theFlagLetsGoBeforeTheWindowHearsOfTheCheck) {
    setPostObserver(requestAtThePost);
    ASSERT_TRUE(requestSlotCheck(7, heldQuery));
    openGate();
    ASSERT_TRUE(threadsEnded(10000)) << "a check never ended";
    EXPECT_EQ(acceptedAtThePost.load(), 1) << "the check still held its flag when the window heard of it";
    EXPECT_EQ(takePostedParams(), (std::vector<uint64_t>{7, 3}));
    EXPECT_EQ(copyStatuses()[3], quickQuery(servers[3])) << "the check asked for at the post ran";
}

TEST_F(SlotCheckTest, aPositionOutsideTheCatalogueStartsNothing) {
    openGate();
    EXPECT_FALSE(requestSlotCheck(-1, heldQuery));
    EXPECT_FALSE(requestSlotCheck(static_cast<int64_t>(servers.size()), heldQuery));
    EXPECT_EQ(queried.load(), -1);
    EXPECT_TRUE(requestSlotCheck(7, heldQuery)) << "a refused position holds no check";
}

TEST_F(SlotCheckTest, aThreadTheSystemRefusesIsSaidAndTheNextCheckStarts) {
    openGate();
    takeDiagnosticLines();
    refuseThreadStarts(1);
    EXPECT_FALSE(requestSlotCheck(7, heldQuery));
    const std::vector<std::string> said = takeDiagnosticLines();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("the slot check of Kavrin CS2 Casual"), std::string::npos) << said[0];
    ASSERT_TRUE(requestSlotCheck(7, heldQuery)) << "the next tick's check";
    EXPECT_EQ(postedUntil(msgSlotCheckDone), std::vector<unsigned>{msgSlotCheckDone});
    EXPECT_EQ(takePostedParams(), std::vector<uint64_t>{7});
    EXPECT_EQ(copyStatuses()[7], online("de_mirage", 63, 64, 4));
}

} // namespace
