#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

#include <mutex>
#include <regex>

#include "base/clock.h"
#include "base/clock_host.h"
#include "base/diagnostics.h"
#include "base/diagnostics_host.h"
#include "base/platform_host.h"
#include "base/threads_host.h"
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
        UpdateSnapshot verdict = judgeResponse(c.Response).Verdict;
        EXPECT_EQ(verdict.State, c.State) << c.Name;
        if (c.State == updateFailed) {
            EXPECT_EQ(verdict.Manifest, UpdateManifest{}) << c.Name;
        }
    }
}

TEST(JudgeResponse, keepsTheWholeManifest) {
    UpdateSnapshot verdict = judgeResponse(ok("application/json", validBody)).Verdict;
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

std::atomic<Deadline> deadlineSeen{};
HttpResponse answerRecordingDeadline(const std::string&, Deadline deadline) {
    deadlineSeen.store(deadline);
    return HttpResponse{};
}

// A slow check: the fetch waits until the test opens the gate.
std::atomic<bool> gateOpen{false};
std::atomic<int> fetchesInside{0};
HttpResponse answerAfterGate(const std::string&, Deadline deadline) {
    deadlineSeen.store(deadline);
    fetchesInside.fetch_add(1);
    while (!gateOpen.load()) std::this_thread::sleep_for(1ms);
    return ok("application/json", validBody);
}

// A valid answer that comes a millisecond after the deadline: the clock is moved past it.
HttpResponse answerAfterTheDeadline(const std::string&, Deadline deadline) {
    advanceSteadyClock(deadline - steadyNow() + 1ms);
    return ok("application/json", validBody);
}

// Calls holds() until it is true; false when it is not within a bound that only a hang meets.
bool eventually(const std::function<bool()>& holds) {
    const auto giveUp = std::chrono::steady_clock::now() + 30s;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// A check asked for at a post, on the posting thread: whether it was accepted. An accepted check
// posts its updateChecking at once, from inside the request; a dropped one posts nothing.
std::atomic<int> probeFetches{0};
HttpResponse probeFetch(const std::string&, Deadline) {
    probeFetches.fetch_add(1);
    return HttpResponse{};
}
thread_local bool probing = false;
thread_local bool probePosted = false;
bool checkAcceptedNow() {
    probing = true;
    probePosted = false;
    startUpdateCheck(probeFetch, "https://h/probe");
    probing = false;
    return probePosted;
}

struct Observed {
    UpdateState State;
    bool Accepted; // a check asked for at this post
};
std::mutex observedLock;
std::vector<Observed> observed;
std::atomic<int> postsObserved{0};
void observePost(unsigned message) {
    if (message != msgUpdateDone) return;
    if (probing) {
        probePosted = true;
        return;
    }
    if (postsObserved.fetch_add(1) >= 2) return; // the check's two; an accepted probe's own end asks nothing
    const UpdateState state = getUpdateState().State;
    const bool accepted = checkAcceptedNow();
    std::lock_guard guard(observedLock);
    observed.push_back(Observed{state, accepted});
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
    // The check has let go: its threads have returned, the flag's clearing their last step.
    static void waitUntilIdle() { ASSERT_TRUE(threadsEnded(30000)) << "the check never ended"; }
    static void checkAndWait(FetchFn answer) {
        setAnswer(answer);
        handleUpdateClick(testFetch);
        waitUntilIdle();
    }
};

// The deadline is set when the check is accepted, 5 s ahead, however late its thread runs.
TEST_F(UpdateCheckTest, fetchesTheManifestAddressWithTheFullLimit) {
    setAnswer(answerRecordingDeadline);
    const Deadline before = steadyNow();
    handleUpdateClick(testFetch);
    const Deadline after = steadyNow();
    waitUntilIdle();
    EXPECT_EQ(lastFetchURL(), updateManifestURL);
    EXPECT_GE(deadlineSeen.load(), before + 5s);
    EXPECT_LE(deadlineSeen.load(), after + 5s);
}

TEST_F(UpdateCheckTest, twoClicksDuringASlowCheckAreDropped) {
    setAnswer(answerAfterGate);
    handleUpdateClick(testFetch);
    EXPECT_EQ(getUpdateState().State, updateChecking);
    ASSERT_TRUE(eventually([] { return fetchesInside.load() == 1; })) << "the check never fetched";
    handleUpdateClick(testFetch);
    handleUpdateClick(testFetch);
    gateOpen.store(true);
    waitUntilIdle();
    EXPECT_EQ(takeFetchCount(), 1);
    EXPECT_EQ(getUpdateState().State, updateAvailable);
    // one repaint for updateChecking, one for the end: the dropped clicks posted nothing
    EXPECT_EQ(takePostedMessages(), (std::vector<unsigned>{msgUpdateDone, msgUpdateDone}));
}

// At each of a check's posts, the updateChecking and the final one, a check asked for is dropped:
// the flag is cleared only after the final state is stored and posted.
TEST_F(UpdateCheckTest, flagIsClearedOnlyAfterTheFinalStateIsStored) {
    setPostObserver(observePost);
    {
        std::lock_guard guard(observedLock);
        observed.clear();
    }
    postsObserved.store(0);
    probeFetches.store(0);
    checkAndWait(answerNewer);
    setPostObserver(nullptr);
    waitUntilIdle();
    EXPECT_EQ(probeFetches.load(), 0) << "a check asked for at a post ran";
    std::lock_guard guard(observedLock);
    ASSERT_EQ(observed.size(), 2u);
    EXPECT_EQ(observed[0].State, updateChecking);
    EXPECT_FALSE(observed[0].Accepted);
    EXPECT_EQ(observed[1].State, updateAvailable);
    EXPECT_FALSE(observed[1].Accepted) << "updateRunning was cleared before the final state was stored";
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
    EXPECT_EQ(takeFetchCount(), 0);
    EXPECT_TRUE(takePostedMessages().empty());
    EXPECT_EQ(getUpdateState().State, updateAvailable);
    EXPECT_EQ(takeShellOpens(),
              (std::vector<std::string>{"https://localhost:8443/na-stiahnutie", "https://localhost:8443/na-stiahnutie"}));
    // No check was left behind: the next one asked for runs.
    setAnswer(answerCurrent);
    startUpdateCheck(testFetch, updateManifestURL);
    waitUntilIdle();
    EXPECT_EQ(takeFetchCount(), 1);
    EXPECT_EQ(getUpdateState().State, updateUpToDate);
}

// The moment the state became final (the deadline clock), posted with it.
std::atomic<Deadline> finalAt{};
void observeFinal(unsigned message) {
    if (message == msgUpdateDone && getUpdateState().State != updateChecking) finalAt.store(steadyNow());
}

// Whatever the network does, the state is final at the deadline, 5 s after the check began, and
// the answer that comes late changes nothing. But the check runs until its fetch has returned: a
// click before that is dropped, one after it starts a new check. The clock is moved to the
// deadline: the fetch is still inside its gate when the state turns.
TEST_F(UpdateCheckTest, aFetchPastItsDeadlineHoldsOffTheNextCheckUntilItReturns) {
    setAnswer(answerAfterGate);
    handleUpdateClick(testFetch);
    ASSERT_TRUE(eventually([] { return fetchesInside.load() == 1; }));
    EXPECT_EQ(getUpdateState().State, updateChecking) << "final before the deadline";
    finalAt.store(Deadline{});
    setPostObserver(observeFinal);
    advanceSteadyClock(deadlineSeen.load() - steadyNow());
    // The verdict is stored before it is posted: wait for the post, which is what stamps it.
    ASSERT_TRUE(eventually([] { return finalAt.load() != Deadline{}; })) << "no verdict posted at the deadline";
    EXPECT_EQ(getUpdateState().State, updateFailed);
    EXPECT_GE(finalAt.load(), deadlineSeen.load()) << "the verdict came before the deadline";
    ASSERT_EQ(takeFetchCount(), 1);
    takePostedMessages();

    // The first fetch is still inside the gate: the check still runs, and refuses a new one.
    setAnswer(answerCurrent);
    handleUpdateClick(testFetch);
    EXPECT_EQ(takeFetchCount(), 0) << "the check ended while its fetch still runs: a second fetch started beside the first";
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

namespace {

// A huge version is compared whole, but only its label is kept: at most 32 bytes, cleaned.
TEST(JudgeResponse, keepsTheVersionOnlyAsItsLabel) {
    struct Case {
        std::string Latest;
        UpdateState State;
        std::string Kept;
    };
    const std::string longTail(100000, '9');
    const Case cases[] = {
        {"1.9.0", updateAvailable, "1.9.0"},
        {"v1.9.0", updateAvailable, "v1.9.0"},
        {"V2", updateAvailable, "V2"},
        {" 1.9.0 ", updateAvailable, "1.9.0"},
        {"1.9.0-" + longTail, updateAvailable, "1.9.0-" + std::string(26, '9')},
        {"v1.8.1-" + longTail, updateUpToDate, "v1.8.1-" + std::string(26, '9')},
        // Compared whole: newer, though the kept label alone would read 1.8.1.
        {"1.8.1" + std::string(40, ' ') + ".0.1", updateAvailable, "1.8.1"},
        {"2.0\\u202Eateb", updateAvailable, "2.0ateb"},
    };
    for (const Case& c : cases) {
        UpdateSnapshot verdict = judgeResponse(ok("application/json", bodyWith(c.Latest, "https://h/d"))).Verdict;
        EXPECT_EQ(verdict.State, c.State) << c.Latest.substr(0, 20);
        EXPECT_EQ(verdict.Manifest.LatestVersion, c.Kept) << c.Latest.substr(0, 20);
    }
}

HttpResponse failedAt(FetchPhase phase, uint32_t error) {
    HttpResponse r;
    r.Phase = phase;
    r.Error = error;
    return r;
}

// What each way a check can end says: the phase and the error by name, the status, the content
// type, the size, the manifest, the version rule and the refused address.
TEST(UpdateCheckLines, everyWayACheckEndsIsSaidWithItsCause) {
    HttpResponse certificate = failedAt(FetchPhase::SecureHandshake, 12175);
    certificate.CertificateFlags = 0x00000008;
    HttpResponse cut = failedAt(FetchPhase::WaitingForHeaders, 0);
    cut.CutAtDeadline = true;
    HttpResponse headers = failedAt(FetchPhase::WaitingForHeaders, 0);
    headers.HeadersTooLarge = true;
    HttpResponse body = failedAt(FetchPhase::ReadingBody, 0);
    body.BodyTooLarge = true;
    body.BodyBytes = 1040000;
    HttpResponse trickle = failedAt(FetchPhase::ReadingBody, 0);
    trickle.CutAtDeadline = true;
    trickle.BodyBytes = 17;
    struct Case {
        HttpResponse Response;
        std::string Line;
    };
    const Case cases[] = {
        {failedAt(FetchPhase::ResolvingName, 12007),
         "failed: failed resolving the host name: ERROR_WINHTTP_NAME_NOT_RESOLVED 12007"},
        {failedAt(FetchPhase::Connecting, 12029), "failed: failed connecting: ERROR_WINHTTP_CANNOT_CONNECT 12029"},
        // Wine reports no progress between connecting and a failed handshake: the error tells.
        {failedAt(FetchPhase::Connecting, 12157),
         "failed: failed in the TLS handshake: ERROR_WINHTTP_SECURE_CHANNEL_ERROR 12157"},
        {certificate, "failed: failed in the TLS handshake: ERROR_WINHTTP_SECURE_FAILURE 12175, certificate flags "
                      "0x00000008 (INVALID_CA)"},
        {cut, "failed: the deadline (5000 ms) cut it waiting for the response headers"},
        {trickle, "failed: the deadline (5000 ms) cut it reading the body, 17 body bytes read"},
        {headers, "failed: response headers past 65536 bytes"},
        {body, "failed: a body past 1048576 bytes, 1040000 body bytes read"},
        {ok("application/json", validBody, 404), "failed: status 404 (200 wanted)"},
        {ok("text/html; charset=utf-8", validBody), "failed: content type \"text/html; charset=utf-8\" "
                                                    "(application/json wanted)"},
        {ok("application/json", "<html>"),
         "failed: the body (6 bytes) is no manifest: not a JSON object, or a key of the wrong type"},
        {ok("application/json", bodyWith("1.9.0", "")), "failed: latest_version or download_url is missing or empty"},
        {ok("application/json", bodyWith("1.9.0", "http://h/d")),
         "failed: latest_version \"1.9.0\", this version 1.8.1, and its download address is refused (only "
         "https:// with a host, without spaces or control characters, is opened)"},
        {ok("application/json", bodyWith("1.8.1", "https://h/d")),
         "up to date: up to date: latest_version \"1.8.1\", this version 1.8.1"},
        {ok("application/json", validBody), "available: a newer version: latest_version \"1.9.0\", this version 1.8.1"},
    };
    static HttpResponse answer; // read by the fetch below; one check at a time
    for (const Case& c : cases) {
        answer = c.Response;
        hwndMain.store(nullptr);
        takeDiagnosticLines();
        startUpdateCheck([](const std::string&, Deadline) { return answer; }, "https://h/m");
        ASSERT_TRUE(threadsEnded(30000)) << "the check never ended";
        std::vector<std::string> said = takeDiagnosticLines();
        ASSERT_EQ(said.size(), 1u) << ::testing::PrintToString(said);
        // The milliseconds vary: "after N ms" is compared as such.
        const std::string line = std::regex_replace(said[0], std::regex(" after [0-9]+ ms: "), ": ");
        const std::string wanted = "kavrin: update: " + c.Line;
        EXPECT_EQ(line, wanted.substr(0, maxDiagnosticBytes - 13)); // the lines are cut as Wine shows them
    }
}

// Without its deadline's watcher (its thread refused), the check still ends by its fetch, and a
// valid answer that came after the deadline is a failure that says so.
TEST_F(UpdateCheckTest, aLateAnswerFailsAlsoWithoutTheDeadlinesWatcher) {
    takeDiagnosticLines();
    refuseThreadStarts(1);
    setAnswer(answerAfterTheDeadline);
    handleUpdateClick(testFetch);
    waitUntilIdle();
    EXPECT_EQ(getUpdateState().State, updateFailed);
    EXPECT_EQ(getUpdateState().Manifest, UpdateManifest{});
    std::vector<std::string> said = takeDiagnosticLines();
    ASSERT_EQ(said.size(), 2u) << ::testing::PrintToString(said);
    EXPECT_EQ(said[0], "kavrin: threads: could not start a thread for the update check's deadline: refused");
    EXPECT_EQ(std::regex_replace(said[1], std::regex(" after 50[0-9][0-9] ms: "), ": "),
              "kavrin: update: failed: the answer (a newer version: latest_version \"1.9.0\", this version 1.8.1) "
              "came after the deadline");
}

TEST_F(UpdateCheckTest, aCheckWhoseThreadsCannotStartFailsAndTheNextOneRuns) {
    takeDiagnosticLines();
    refuseThreadStarts(2);
    handleUpdateClick(testFetch);
    EXPECT_EQ(getUpdateState().State, updateFailed);
    EXPECT_EQ(takeFetchCount(), 0);
    EXPECT_EQ(takeDiagnosticLines(),
              (std::vector<std::string>{"kavrin: threads: could not start a thread for the update check's deadline: refused",
                                        "kavrin: threads: could not start a thread for the update check: refused"}));
    checkAndWait(answerCurrent); // it let go: this one runs
    EXPECT_EQ(takeFetchCount(), 1);
    EXPECT_EQ(getUpdateState().State, updateUpToDate);
}

} // namespace
