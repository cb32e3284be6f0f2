#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "base/platform_host.h"
#include "base/state.h"

namespace {

struct StateTest : ::testing::Test {
    void SetUp() override {
        // Must not be null: without a window postUI drops its messages, and the checks for posted
        // ones would fail.
        hwndMain.store(reinterpret_cast<WindowHandle>(0x1234));
        takePostedMessages();
    }
    void TearDown() override { hwndMain.store(nullptr); }
};

TEST_F(StateTest, failedUpdateForgetsTheManifest) {
    UpdateManifest manifest;
    manifest.LatestVersion = "1.9.0";
    manifest.DownloadURL = "https://localhost:8443/na-stiahnutie";
    manifest.Signed = true;
    setUpdateState(updateAvailable, manifest);
    EXPECT_EQ(getUpdateState().Manifest, manifest);
    setUpdateState(updateFailed, UpdateManifest{});
    UpdateSnapshot snapshot = getUpdateState();
    EXPECT_EQ(snapshot.State, updateFailed);
    EXPECT_EQ(snapshot.Manifest, UpdateManifest{});
    EXPECT_EQ(takePostedMessages(), (std::vector<unsigned>{msgUpdateDone, msgUpdateDone}));
}

TEST_F(StateTest, pathsAreStoredTogether) {
    setDetectedPaths("C:\\Steam", "D:\\Lib\\steamapps\\common\\Half-Life", "");
    DetectedPaths paths = getDetectedPaths();
    EXPECT_EQ(paths.Steam, "C:\\Steam");
    EXPECT_EQ(paths.CS16, "D:\\Lib\\steamapps\\common\\Half-Life");
    EXPECT_EQ(paths.CS2, "");
    EXPECT_TRUE(takePostedMessages().empty()); // detection posts on its own
}

TEST_F(StateTest, postUIBeforeTheWindowExistsIsDropped) {
    hwndMain.store(nullptr);
    postUI(msgRefreshDone);
    setUpdateState(updateChecking, UpdateManifest{});
    EXPECT_TRUE(takePostedMessages().empty());
}

// Readers on one thread, a writer on another: every read is one whole write, never a mix. The
// writer goes on until the reader has seen a thousand writes come and go (a read that differs
// from the one before), so the reads overlapped the writes.
TEST_F(StateTest, concurrentReadersSeeWholeWrites) {
    setDetectedPaths("", "", "");
    setUpdateState(updateIdle, UpdateManifest{});
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        for (int i = 1; !stop.load(); ++i) {
            // Long texts, copied through the heap: a copy torn by a write shows.
            std::string v = std::to_string(i) + std::string(200, char('a' + i % 26));
            setDetectedPaths(v, v, v);
            UpdateManifest m;
            m.LatestVersion = v;
            m.DownloadURL = v;
            setUpdateState(static_cast<UpdateState>(i % 5), m);
        }
    });
    int mixed = 0;
    int changes = 0;
    std::string last;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (changes < 1000 && std::chrono::steady_clock::now() < giveUp) {
        DetectedPaths p = getDetectedPaths();
        mixed += (p.Steam != p.CS16 || p.CS16 != p.CS2);
        UpdateSnapshot u = getUpdateState();
        mixed += u.Manifest.LatestVersion != u.Manifest.DownloadURL;
        if (p.Steam != last) ++changes;
        last = p.Steam;
    }
    stop.store(true);
    writer.join();
    EXPECT_EQ(changes, 1000) << "the reads did not overlap the writes";
    EXPECT_EQ(mixed, 0);
    takePostedMessages();
}

} // namespace
