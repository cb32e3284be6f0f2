// Real WinHTTP and TLS under Wine against the manifest stand-in. https_check.sh starts the
// stand-ins, trusts the test CA in this prefix and passes the ports in the environment.
#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <future>
#include <mutex>
#include <memory>
#include <thread>
#include <nlohmann/json.hpp>

#include "base/settings.h"
#include "base/state.h"
#include "update/check.h"
#include "update/http_win.h"
#include "update/update.h"
#include "../support/debug_lines_win.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// One fetch of url by the launcher's own client, judged as the update check judges it.
UpdateSnapshot verdictOf(const std::string& url) {
    return judgeResponse(fetchManifest(url, Clock::now() + updateCheckLimit)).Verdict;
}

std::string at(const char* portVariable, const std::string& path, const char* scheme = "https") {
    return std::string(scheme) + "://localhost:" + env(portVariable) + path;
}

struct HttpsTest : ::testing::Test {
    void SetUp() override {
        for (const char* name : {"KAVRIN_TLS_PORT", "KAVRIN_UNTRUSTED_PORT", "KAVRIN_MUTE_PORT", "KAVRIN_PLAIN_PORT",
                                 "KAVRIN_TLS_LOG"}) {
            ASSERT_FALSE(env(name).empty()) << name << " is not set: run these tests through https_check.sh";
        }
    }
};

using Headers = std::vector<std::pair<std::string, std::string>>;

// The headers the stand-in logged for the request whose request line starts with line.
std::vector<Headers> loggedRequests(const std::string& line) {
    std::vector<Headers> found;
    std::ifstream log(env("KAVRIN_TLS_LOG"));
    std::string text;
    while (std::getline(log, text)) {
        nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
        if (record.is_discarded() || record["line"].get<std::string>().rfind(line, 0) != 0) continue;
        Headers headers;
        for (const auto& pair : record["headers"]) headers.emplace_back(pair[0], pair[1]);
        found.push_back(headers);
    }
    return found;
}

std::string lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Each of the three headers exactly once with its exact value, and nothing else from the
// launcher: what remains is what HTTP itself needs.
void expectExactlyTheThreeHeaders(const Headers& headers) {
    const Headers wanted = {
        {"User-Agent", std::string("Kavrin-GameLauncher/") + appVersion},
        {"Accept", "application/json"},
        {"Cache-Control", "no-cache"}};
    for (const auto& [name, value] : wanted) {
        int count = 0;
        for (const auto& [gotName, gotValue] : headers) {
            if (lower(gotName) != lower(name)) continue;
            ++count;
            EXPECT_EQ(gotValue, value) << name;
        }
        EXPECT_EQ(count, 1) << name;
    }
    for (const auto& [name, value] : headers) {
        std::string n = lower(name);
        bool known = n == "user-agent" || n == "accept" || n == "cache-control" || n == "host" || n == "connection";
        EXPECT_TRUE(known) << "unexpected header " << name << ": " << value;
    }
}

TEST_F(HttpsTest, theThreeHeadersArriveExactly) {
    EXPECT_EQ(verdictOf(at("KAVRIN_TLS_PORT", "/manifest?probe=headers")).State, updateAvailable);
    std::vector<Headers> requests = loggedRequests("GET /manifest?probe=headers ");
    ASSERT_EQ(requests.size(), 1u);
    expectExactlyTheThreeHeaders(requests[0]);
}

TEST_F(HttpsTest, redirectIsFollowedWithTheSameHeaders) {
    UpdateSnapshot verdict = verdictOf(at("KAVRIN_TLS_PORT", "/redirect?to=/manifest/2.0%3Fprobe=redirected"));
    EXPECT_EQ(verdict.State, updateAvailable);
    EXPECT_EQ(verdict.Manifest.LatestVersion, "2.0");
    std::vector<Headers> requests = loggedRequests("GET /manifest/2.0?probe=redirected ");
    ASSERT_EQ(requests.size(), 1u);
    expectExactlyTheThreeHeaders(requests[0]);
}

TEST_F(HttpsTest, validManifestIsDecoded) {
    UpdateSnapshot verdict = verdictOf(at("KAVRIN_TLS_PORT", "/api/launcher-update.php"));
    EXPECT_EQ(verdict.State, updateAvailable);
    EXPECT_EQ(verdict.Manifest.LatestVersion, "1.9.0");
    EXPECT_EQ(verdict.Manifest.DownloadURL, at("KAVRIN_TLS_PORT", "/na-stiahnutie"));
    EXPECT_EQ(verdict.Manifest.Product, "Kavrin Game Launcher");
    EXPECT_TRUE(verdict.Manifest.Signed);
}

struct OutcomeCase {
    const char* What;
    std::string URL;
    UpdateState State;
};

TEST_F(HttpsTest, everyAnswerEndsInItsState) {
    std::string plainTarget = at("KAVRIN_PLAIN_PORT", "/manifest", "http");
    const OutcomeCase cases[] = {
        {"same version", at("KAVRIN_TLS_PORT", "/manifest/1.8.1"), updateUpToDate},
        {"charset parameter", at("KAVRIN_TLS_PORT", "/charset"), updateAvailable},
        {"text/html with a valid body", at("KAVRIN_TLS_PORT", "/html"), updateFailed},
        {"no media type", at("KAVRIN_TLS_PORT", "/no-type"), updateFailed},
        {"404", at("KAVRIN_TLS_PORT", "/notfound"), updateFailed},
        {"302 to the manifest", at("KAVRIN_TLS_PORT", "/redirect"), updateAvailable},
        {"endless redirects", at("KAVRIN_TLS_PORT", "/loop"), updateFailed},
        {"redirect from https to http", at("KAVRIN_TLS_PORT", "/redirect?to=" + plainTarget), updateFailed},
        {"empty download address", at("KAVRIN_TLS_PORT", "/empty-download"), updateFailed},
        {"extra keys", at("KAVRIN_TLS_PORT", "/extra-keys"), updateAvailable},
        {"duplicate keys", at("KAVRIN_TLS_PORT", "/duplicate-keys"), updateAvailable},
        {"body of exactly 1 MiB", at("KAVRIN_TLS_PORT", "/size/1048576"), updateAvailable},
        {"body one byte over 1 MiB", at("KAVRIN_TLS_PORT", "/size/1048577"), updateFailed},
        {"body of 4 MiB", at("KAVRIN_TLS_PORT", "/big"), updateFailed},
        {"2,000 short headers (about 40 KB)", at("KAVRIN_TLS_PORT", "/many-headers?count=2000"), updateAvailable},
        {"4,000 short headers (about 76 KB)", at("KAVRIN_TLS_PORT", "/many-headers?count=4000"), updateFailed},
        {"20 MB of headers", at("KAVRIN_TLS_PORT", "/huge-headers?size=20971520"), updateFailed},
        {"certificate from an untrusted CA", at("KAVRIN_UNTRUSTED_PORT", "/manifest"), updateFailed},
        {"address not in the certificate", "https://127.0.0.1:" + env("KAVRIN_TLS_PORT") + "/manifest", updateFailed},
        {"closed port", "https://localhost:1/manifest", updateFailed},
    };
    for (const OutcomeCase& c : cases) {
        EXPECT_EQ(verdictOf(c.URL).State, c.State) << c.What << ": " << c.URL;
    }
}

TEST_F(HttpsTest, untrustedCertificateFailsAsTransport) {
    HttpResponse response = fetchManifest(at("KAVRIN_UNTRUSTED_PORT", "/manifest"), Clock::now() + updateCheckLimit);
    EXPECT_FALSE(response.Received);
    // the same request to the trusted twin goes through, so only the CA makes the difference
    EXPECT_TRUE(fetchManifest(at("KAVRIN_TLS_PORT", "/manifest"), Clock::now() + updateCheckLimit).Received);
}

struct SlowCase {
    const char* What;
    std::string URL;
};

// Each phase of WinHTTP has its own time-out; the check must still end at its one deadline,
// whichever phase the server stalls in. The cases run side by side to keep the run short.
// A fetch whose deadline's cut reaches nothing (as when the connection's socket cannot be found:
// an IPv6 connection under Wine) against a server that keeps trickling, so none of WinHTTP's
// own time-outs fires: WinHTTP keeps the request, but the fetch lets go of it at its bound (2 s
// past the deadline) and says so, instead of holding the check for the rest of the session.
TEST_F(HttpsTest, aFetchWhoseCutReachesNothingStillLetsGo) {
    catchDebugLines();
    takeDebugLines();
    const Deadline deadline = Clock::now() + std::chrono::milliseconds(1000);
    HttpResponse r = fetchManifestCutBy(at("KAVRIN_TLS_PORT", "/trickle-headers?every=0.2"), deadline, [](void*) {});
    EXPECT_FALSE(r.Received);
    EXPECT_TRUE(r.CutAtDeadline);
    EXPECT_EQ(r.Phase, FetchPhase::WaitingForHeaders);
    const std::vector<std::string> said = takeDebugLines();
    EXPECT_EQ(said, std::vector<std::string>{"kavrin: update: WinHTTP still held the request 2000 ms after the "
                                             "deadline; the check lets go of it"});
}

// Cut by the deadline, not by one of WinHTTP's own per-phase limits (those would end later, with
// a time-out error instead): the fetch says the deadline cut it, and not before the deadline.
TEST_F(HttpsTest, slowServersFailAtTheDeadline) {
    const SlowCase cases[] = {
        {"silent after TLS", at("KAVRIN_TLS_PORT", "/silent")},
        {"silent before TLS", at("KAVRIN_MUTE_PORT", "/manifest")},
        {"body one byte per 100 ms", at("KAVRIN_TLS_PORT", "/dribble")},
        {"redirect after 3 s to a silent path", at("KAVRIN_TLS_PORT", "/slow-redirect?delay=3&to=/silent")},
    };
    std::vector<std::future<std::pair<HttpResponse, double>>> runs;
    for (const SlowCase& c : cases) {
        runs.push_back(std::async(std::launch::async, [url = c.URL] {
            Clock::time_point start = Clock::now();
            HttpResponse response = fetchManifest(url, start + updateCheckLimit);
            return std::pair{response, std::chrono::duration<double>(Clock::now() - start).count()};
        }));
    }
    for (size_t i = 0; i < runs.size(); ++i) {
        auto [response, seconds] = runs[i].get();
        std::printf("%-40s failed after %.2f s\n", cases[i].What, seconds);
        EXPECT_EQ(judgeResponse(response).Verdict.State, updateFailed) << cases[i].What;
        EXPECT_FALSE(response.Received) << cases[i].What;
        EXPECT_TRUE(response.CutAtDeadline) << cases[i].What << ": ended by " << fetchFailureText(response);
        EXPECT_GT(seconds, 4.9) << cases[i].What;
    }
}

// What the check's fetch answered, for the test to read once the check has let go of it.
std::mutex checkedLock;
HttpResponse checkedResponse;
HttpResponse recordingFetch(const std::string& url, Deadline deadline) {
    HttpResponse response = fetchManifest(url, deadline);
    std::lock_guard guard(checkedLock);
    checkedResponse = response;
    return response;
}

bool within(std::chrono::seconds bound, const std::function<bool()>& holds) {
    const Clock::time_point giveUp = Clock::now() + bound;
    while (!holds()) {
        if (Clock::now() > giveUp) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Whether a check asked for now is accepted, the last one having reached its final state: an
// accepted one is updateChecking at once, until its fetch (this one, which answers at once) has
// returned; a dropped one changes nothing.
std::atomic<int> probeFetches{0};
HttpResponse probeFetch(const std::string&, Deadline) {
    probeFetches.fetch_add(1);
    return HttpResponse{};
}
bool aNewCheckIsAccepted() {
    startUpdateCheck(probeFetch, "https://localhost/probe");
    return getUpdateState().State == updateChecking || probeFetches.load() > 0;
}

// The check as the window runs it: whatever phase the server stalls in, however the phases'
// limits add up, the state is final at 5 s after the check began, and the fetch was cut by that
// deadline (phases that added up would take 8 s and end with a time-out of WinHTTP's own). One
// case per test program (the check's state is the process's own): ctest runs them side by side.
struct CheckCase {
    const char* What;
    const char* PortVariable;
    const char* Path;
};
struct HttpsCheckTest : HttpsTest, ::testing::WithParamInterface<CheckCase> {};

TEST_P(HttpsCheckTest, reachesItsFinalStateAtFiveSeconds) {
    const CheckCase& c = GetParam();
    Clock::time_point start = Clock::now();
    startUpdateCheck(recordingFetch, at(c.PortVariable, c.Path));
    ASSERT_TRUE(within(std::chrono::seconds(30), [] { return getUpdateState().State != updateChecking; }))
        << c.What << ": no final state";
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("%-40s final after %.2f s\n", c.What, seconds);
    EXPECT_EQ(getUpdateState().State, updateFailed) << c.What;
    EXPECT_GE(seconds, 4.9) << c.What;
    // It runs until its fetch has returned: only then is a new check accepted.
    ASSERT_TRUE(within(std::chrono::seconds(30), aNewCheckIsAccepted)) << c.What << ": never let go";
    ASSERT_TRUE(within(std::chrono::seconds(30), [] { return getUpdateState().State != updateChecking; }));
    std::lock_guard guard(checkedLock);
    EXPECT_TRUE(checkedResponse.CutAtDeadline) << c.What << ": ended by " << fetchFailureText(checkedResponse);
}

INSTANTIATE_TEST_SUITE_P(
    Stalls, HttpsCheckTest,
    ::testing::Values(CheckCase{"302 after 3 s to a silent path", "KAVRIN_TLS_PORT", "/slow-redirect?delay=3&to=/silent"},
                      CheckCase{"TCP accepted, TLS handshake never finished", "KAVRIN_MUTE_PORT", "/manifest"}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.index == 0 ? "redirect" : "mute"); });

// One fetch on a thread of its own, shared with the test so that a fetch that never returns
// fails the test instead of hanging it.
struct FetchRun {
    std::atomic<bool> Returned{false};
    std::atomic<bool> Received{false};
    std::atomic<double> Seconds{0};
};

std::shared_ptr<FetchRun> startFetch(const std::string& url, Clock::time_point start) {
    auto run = std::make_shared<FetchRun>();
    std::thread([run, url, start] {
        bool received = fetchManifest(url, start + updateCheckLimit).Received;
        run->Seconds.store(std::chrono::duration<double>(Clock::now() - start).count());
        run->Received.store(received);
        run->Returned.store(true);
    }).detach();
    return run;
}

// A hostile server keeps a fetch busy only until the deadline: then the request is cut and
// fetchManifest returns with nothing, whatever WinHTTP was doing. Before the cut, a server that
// trickles its headers held the fetch for as long as it liked, and 40,000 headers kept a core
// busy for minutes. The cases run side by side to keep the run short.
TEST_F(HttpsTest, aHostileServerHoldsTheFetchNoLongerThanTheDeadline) {
    const SlowCase cases[] = {
        {"40,000 headers", at("KAVRIN_TLS_PORT", "/many-headers?count=40000")},
        {"headers, one byte a second", at("KAVRIN_TLS_PORT", "/trickle-headers?every=1")},
        {"body, one byte a second", at("KAVRIN_TLS_PORT", "/dribble?every=1")},
        {"TCP accepted, TLS handshake never finished", at("KAVRIN_MUTE_PORT", "/manifest")},
    };
    Clock::time_point start = Clock::now();
    std::vector<std::shared_ptr<FetchRun>> runs;
    for (const SlowCase& c : cases) runs.push_back(startFetch(c.URL, start));
    // The deadline, and a margin for a busy machine: a fetch that outlives it was not cut.
    Clock::time_point giveUp = start + updateCheckLimit + std::chrono::seconds(3);
    for (size_t i = 0; i < runs.size(); ++i) {
        while (!runs[i]->Returned.load() && Clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_TRUE(runs[i]->Returned.load()) << cases[i].What << ": still fetching 8 s after it began";
        std::printf("%-44s fetch returned after %.2f s\n", cases[i].What, runs[i]->Seconds.load());
        EXPECT_FALSE(runs[i]->Received.load()) << cases[i].What;
    }
}

} // namespace
