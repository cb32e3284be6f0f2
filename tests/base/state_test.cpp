#include <gtest/gtest.h>

#include <thread>

#include "base/platform_host.h"
#include "base/state.h"

namespace {

struct StateTest : ::testing::Test {
    void SetUp() override {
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

// Readers on one thread, a writer on another: every read is one whole write, never a mix.
TEST_F(StateTest, concurrentReadersSeeWholeWrites) {
    setDetectedPaths("", "", "");
    setUpdateState(updateIdle, UpdateManifest{});
    std::atomic<bool> stop{false};
    // The writer goes on until the reader has read while it wrote: on a busy machine a writer of
    // a fixed count could finish before the reader's first read (9 runs in 30 measured).
    std::atomic<int> reads{0};
    std::thread writer([&] {
        for (int i = 0; i < 2000 || (reads.load() < 100 && i < 100000000); ++i) {
            std::string v = std::to_string(i);
            setDetectedPaths(v, v, v);
            UpdateManifest m;
            m.LatestVersion = v;
            m.DownloadURL = v;
            setUpdateState(static_cast<UpdateState>(i % 5), m);
        }
        stop.store(true);
    });
    int mixed = 0;
    while (!stop.load()) {
        ++reads;
        DetectedPaths p = getDetectedPaths();
        mixed += (p.Steam != p.CS16 || p.CS16 != p.CS2);
        UpdateSnapshot u = getUpdateState();
        mixed += u.Manifest.LatestVersion != u.Manifest.DownloadURL;
    }
    writer.join();
    EXPECT_GE(reads.load(), 100) << "too few reads overlapped the writes";
    EXPECT_EQ(mixed, 0);
    takePostedMessages();
}

} // namespace
