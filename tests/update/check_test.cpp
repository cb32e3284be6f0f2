#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <mutex>

#include "base/platform_host.h"
#include "base/settings.h"
#include "base/shell_host.h"
#include "update/check.h"
#include "update/update.h"

namespace {

using namespace std::chrono_literals;

// A plain literal: a detached check still reading it while the test program exits never meets
// a destroyed string.
constexpr const char* validBody =
    R"({"product":"Kavrin","latest_version":"1.9.0","download_url":"https://localhost:8443/na-stiahnutie"})";

std::string bodyWith(const std::string& latest, const std::string& download) {
    return R"({"latest_version":")" + latest + R"(","download_url":")" + download + R"("})";
}

HttpResponse ok(const std::string& contentType, const std::string& body, int status = 200) {
    return HttpResponse{true, status, contentType, body};
}

struct JudgeCase {
    const char* Name;
    HttpResponse Response;
    UpdateState State;
};

TEST(JudgeResponse, verdictForEveryKindOfResponse) {
    const JudgeCase cases[] = {
        {"transport failure", HttpResponse{}, updateFailed},
        {"newer", ok("application/json", validBody), updateAvailable},
        {"charset parameter", ok("application/json; charset=utf-8", validBody), updateAvailable},
        {"upper-case media type", ok("Application/JSON", validBody), updateAvailable},
        {"same version", ok("application/json", bodyWith("1.8.1", "https://h/d")), updateUpToDate},
        {"same version, one more zero", ok("application/json", bodyWith("1.8.1.0", "https://h/d")), updateUpToDate},
        {"older", ok("application/json", bodyWith("1.8", "https://h/d")), updateUpToDate},
        {"text/html with a valid body", ok("text/html", validBody), updateFailed},
        {"text/json", ok("text/json", validBody), updateFailed},
        {"no media type", ok("", validBody), updateFailed},
        {"404", ok("application/json", validBody, 404), updateFailed},
        {"204", ok("application/json", validBody, 204), updateFailed},
        {"empty download address", ok("application/json", bodyWith("1.9.0", "")), updateFailed},
        {"no latest version", ok("application/json", R"({"download_url":"https://h/d"})"), updateFailed},
        {"local program as download address",
         ok("application/json", bodyWith("1.9.0", "C:\\\\Windows\\\\System32\\\\calc.exe")), updateFailed},
        {"plain http download address", ok("application/json", bodyWith("1.9.0", "http://h/d")), updateFailed},
        // The https rule gates only what is opened: a version that is not newer opens nothing.
        {"same version, plain http address", ok("application/json", bodyWith("1.8.1", "http://h/d")),
         updateUpToDate},
        {"older, local program as address",
         ok("application/json", bodyWith("1.0", "C:\\\\Windows\\\\calc.exe")), updateUpToDate},
        {"same version, empty download address", ok("application/json", bodyWith("1.8.1", "")),
         updateFailed},
        // The version rules read the text as it came: one leading "v" (any case) goes, and
        // nothing else is taken away.
        {"leading v", ok("application/json", bodyWith("v1.9.0", "https://h/d")), updateAvailable},
        {"leading V", ok("application/json", bodyWith("V1.9", "https://h/d")), updateAvailable},
        {"two leading v: the second is no digit", ok("application/json", bodyWith("vv2.0", "https://h/d")),
         updateUpToDate},
        {"v after a space is no digit", ok("application/json", bodyWith(" v1.9", "https://h/d")),
         updateUpToDate},
        {"NUL inside a part", ok("application/json", bodyWith("1.8.1\\u00009.0", "https://h/d")),
         updateUpToDate},
        {"NUL first: the first part reads 0", ok("application/json", bodyWith("\\u00001.9.0", "https://h/d")),
         updateUpToDate},
        {"only a v reads 0", ok("application/json", bodyWith("v", "https://h/d")), updateUpToDate},
        {"undecodable body", ok("application/json", "<html>"), updateFailed},
        {"empty body", ok("application/json", ""), updateFailed},
    };
    for (const JudgeCase& c : cases) {
        UpdateSnapshot verdict = judgeResponse(c.Response);
        EXPECT_EQ(verdict.State, c.State) << c.Name;
        if (c.State == updateFailed) {
            EXPECT_EQ(verdict.Manifest, UpdateManifest{}) << c.Name;
        }
    }
}

TEST(JudgeResponse, keepsTheWholeManifest) {
    UpdateSnapshot verdict = judgeResponse(ok("application/json", validBody));
    EXPECT_EQ(verdict.Manifest.Product, "Kavrin");
    EXPECT_EQ(verdict.Manifest.LatestVersion, "1.9.0");
    EXPECT_EQ(verdict.Manifest.DownloadURL, "https://localhost:8443/na-stiahnutie");
}

// The network as the checks of these tests see it: testFetch counts the fetches, keeps the
// last address and hands each to the answer the test chose. Never destroyed: a detached check
// may still be inside it when a failed test ends.
struct Network {
    std::atomic<FetchFn> Answer{nullptr};
    std::atomic<int> Count{0};
    std::mutex Lock;
    std::string LastURL;
};
Network& network = *new Network;

HttpResponse testFetch(const std::string& url, Deadline deadline) {
    {
        std::lock_guard guard(network.Lock);
        network.LastURL = url;
    }
    network.Count.fetch_add(1);
    FetchFn answer = network.Answer.load();
    return answer != nullptr ? answer(url, deadline) : HttpResponse{};
}

void setAnswer(FetchFn answer) { network.Answer.store(answer); }
int takeFetchCount() { return network.Count.exchange(0); }
std::string lastFetchURL() {
    std::lock_guard guard(network.Lock);
    return network.LastURL;
}

// The fake network's answers. Each is a plain function: the fake takes no captures.
HttpResponse answerNewer(const std::string&, Deadline) { return ok("application/json", validBody); }
HttpResponse answerCurrent(const std::string&, Deadline) {
    return ok("application/json", bodyWith("1.8.1", "https://h/d"));
}
HttpResponse answerFailure(const std::string&, Deadline) { return HttpResponse{}; }

// A slow check: the fetch waits until the test opens the gate.
std::atomic<bool> gateOpen{false};
std::atomic<int> fetchesInside{0};
HttpResponse answerAfterGate(const std::string&, Deadline) {
    fetchesInside.fetch_add(1);
    while (!gateOpen.load()) std::this_thread::sleep_for(1ms);
    return ok("application/json", validBody);
}

std::atomic<long long> deadlineLeftMS{0};
HttpResponse answerRecordingDeadline(const std::string&, Deadline deadline) {
    deadlineLeftMS.store(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count());
    return HttpResponse{};
}

struct Observed {
    UpdateState State;
    bool Running;
};
std::mutex observedLock;
std::vector<Observed> observed;
void observePost(unsigned message) {
    if (message != msgUpdateDone) return;
    std::lock_guard guard(observedLock);
    observed.push_back(Observed{getUpdateState().State, isUpdateRunning()});
}

struct UpdateCheckTest : ::testing::Test {
    void SetUp() override {
        hwndMain.store(reinterpret_cast<WindowHandle>(0x1234));
        setAnswer(nullptr);
        waitUntilIdle(); // a check of an earlier test has let go
        setUpdateState(updateIdle, UpdateManifest{});
        gateOpen.store(false);
        fetchesInside.store(0);
        takeFetchCount();
        takePostedMessages();
        takeShellOpens();
    }
    void TearDown() override {
        gateOpen.store(true);
        waitUntilIdle();
        setPostObserver(nullptr);
        setAnswer(nullptr);
        hwndMain.store(nullptr);
    }
    static void waitUntilIdle() {
        auto end = std::chrono::steady_clock::now() + 5s;
        while (isUpdateRunning() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(1ms);
        ASSERT_FALSE(isUpdateRunning()) << "the check never ended";
    }
    static void checkAndWait(FetchFn answer) {
        setAnswer(answer);
        handleUpdateClick(testFetch);
        waitUntilIdle();
    }
};

TEST_F(UpdateCheckTest, fetchesTheManifestAddressWithTheFullLimit) {
    checkAndWait(answerRecordingDeadline);
    EXPECT_EQ(lastFetchURL(), updateManifestURL);
    EXPECT_GT(deadlineLeftMS.load(), 4900);
    EXPECT_LE(deadlineLeftMS.load(), 5000);
}

TEST_F(UpdateCheckTest, twoClicksDuringASlowCheckAreDropped) {
    setAnswer(answerAfterGate);
    handleUpdateClick(testFetch);
    EXPECT_EQ(getUpdateState().State, updateChecking);
    while (fetchesInside.load() == 0) std::this_thread::sleep_for(1ms);
    handleUpdateClick(testFetch);
    handleUpdateClick(testFetch);
    gateOpen.store(true);
    waitUntilIdle();
    EXPECT_EQ(takeFetchCount(), 1);
    EXPECT_EQ(getUpdateState().State, updateAvailable);
    // one repaint for updateChecking, one for the end: the dropped clicks posted nothing
    EXPECT_EQ(takePostedMessages(), (std::vector<unsigned>{msgUpdateDone, msgUpdateDone}));
}

TEST_F(UpdateCheckTest, flagIsClearedOnlyAfterTheFinalStateIsStored) {
    setPostObserver(observePost);
    {
        std::lock_guard guard(observedLock);
        observed.clear();
    }
    checkAndWait(answerNewer);
    std::lock_guard guard(observedLock);
    ASSERT_EQ(observed.size(), 2u);
    EXPECT_EQ(observed[0].State, updateChecking);
    EXPECT_TRUE(observed[0].Running);
    EXPECT_EQ(observed[1].State, updateAvailable);
    EXPECT_TRUE(observed[1].Running) << "updateRunning was cleared before the final state was stored";
}

TEST_F(UpdateCheckTest, failureForgetsAnEarlierManifest) {
    checkAndWait(answerCurrent);
    UpdateSnapshot first = getUpdateState();
    ASSERT_EQ(first.State, updateUpToDate);
    EXPECT_EQ(first.Manifest.LatestVersion, "1.8.1");
    checkAndWait(answerFailure);
    UpdateSnapshot second = getUpdateState();
    EXPECT_EQ(second.State, updateFailed);
    EXPECT_EQ(second.Manifest, UpdateManifest{});
    EXPECT_EQ(takeFetchCount(), 2);
}

TEST_F(UpdateCheckTest, clickWhenANewerVersionIsKnownOpensItAndChecksNothing) {
    checkAndWait(answerNewer);
    ASSERT_EQ(getUpdateState().State, updateAvailable);
    takeFetchCount();
    takePostedMessages();
    handleUpdateClick(testFetch);
    handleUpdateClick(testFetch);
    EXPECT_FALSE(isUpdateRunning());
    EXPECT_EQ(takeFetchCount(), 0);
    EXPECT_TRUE(takePostedMessages().empty());
    EXPECT_EQ(getUpdateState().State, updateAvailable);
    EXPECT_EQ(takeShellOpens(),
              (std::vector<std::string>{"https://localhost:8443/na-stiahnutie", "https://localhost:8443/na-stiahnutie"}));
}

// Whatever the network does, the state is final 5 s after the check began and the answer that
// comes late changes nothing. But the check runs until its fetch has returned: a click before
// that is dropped, one after it starts a new check.
TEST_F(UpdateCheckTest, aFetchPastItsDeadlineHoldsOffTheNextCheckUntilItReturns) {
    setAnswer(answerAfterGate);
    auto start = std::chrono::steady_clock::now();
    handleUpdateClick(testFetch);
    while (getUpdateState().State == updateChecking && std::chrono::steady_clock::now() - start < 8s) {
        std::this_thread::sleep_for(1ms);
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(getUpdateState().State, updateFailed);
    EXPECT_GE(seconds, 4.95);
    EXPECT_LT(seconds, 5.5);
    ASSERT_EQ(takeFetchCount(), 1);
    takePostedMessages();

    // The first fetch is still inside the gate: the run record refuses a new check.
    EXPECT_TRUE(isUpdateRunning()) << "the check ended while its fetch still runs";
    setAnswer(answerCurrent);
    handleUpdateClick(testFetch);
    EXPECT_EQ(takeFetchCount(), 0) << "a second fetch started beside the first";
    EXPECT_EQ(getUpdateState().State, updateFailed);
    EXPECT_TRUE(takePostedMessages().empty()) << "the dropped click changed the label";

    // The fetch returns (late): its answer is dropped, and only now a click checks again.
    gateOpen.store(true);
    waitUntilIdle();
    EXPECT_EQ(getUpdateState().State, updateFailed) << "the late answer of the first check was stored";
    checkAndWait(answerCurrent);
    EXPECT_EQ(takeFetchCount(), 1);
    EXPECT_EQ(getUpdateState().State, updateUpToDate);
}

struct ClickCase {
    UpdateState State;
    const char* DownloadURL;
};

TEST_F(UpdateCheckTest, clickInAnyOtherStateChecksAgain) {
    const ClickCase cases[] = {
        {updateIdle, ""}, {updateUpToDate, "https://h/d"}, {updateFailed, ""}, {updateAvailable, ""}};
    for (const ClickCase& c : cases) {
        UpdateManifest manifest;
        manifest.LatestVersion = "1.9.0";
        manifest.DownloadURL = c.DownloadURL;
        setUpdateState(c.State, manifest);
        checkAndWait(answerCurrent);
        EXPECT_EQ(takeFetchCount(), 1) << "state " << static_cast<int>(c.State);
        EXPECT_EQ(getUpdateState().State, updateUpToDate) << "state " << static_cast<int>(c.State);
        EXPECT_TRUE(takeShellOpens().empty()) << "state " << static_cast<int>(c.State);
    }
}

} // namespace
