#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "base/diagnostics_host.h"
#include "base/platform_host.h"
#include "base/shell_host.h"
#include "base/state.h"
#include "base/threads_host.h"
#include "tools/tool_runner.h"

namespace {

const std::string gameFolder = "C:\\Program Files (x86)\\Steam\\steamapps\\common\\Half-Life";
const std::string scriptPath = gameFolder + "\\Kavrin\\Tools\\Kavrin-Config.ps1";
// Expected path: the fake system folder plus the runner's fixed tail, so it has to change together
// with SystemFolder here and in SetUp.
const std::string powerShell = "C:\\windows\\system32\\WindowsPowerShell\\v1.0\\powershell.exe";
const std::string timedOutText = "Operácia trvala príliš dlho a bola bezpečne ukončená. "
                                 "Skontroluj Kavrin_INSTALL.log a skús to znova.";

struct RunCall {
    std::string Program;
    std::vector<std::string> Args;
    int TimeoutMS = 0;
    std::string Folder;
};

// The outside world of a run, as the test sets it. Never destroyed: a run thread may outlive
// a failed test.
struct Fake {
    std::mutex Lock;
    bool ScriptExists = true;
    std::string SystemFolder = "C:\\windows\\system32";
    std::vector<std::string> Checked;
    std::vector<RunCall> Runs;
    ProcessResult Answer;
    int64_t RunTakesMS = 0;
    std::atomic<bool> Hold{false};
    std::atomic<int64_t> Clock{5000000};
};
Fake& fake = *new Fake;

bool fakeFileExists(const std::string& path) {
    std::lock_guard guard(fake.Lock);
    fake.Checked.push_back(path);
    return fake.ScriptExists;
}

ProcessResult fakeRunProcess(const std::string& program, const std::vector<std::string>& args,
                             int timeoutMS, const std::string& folder) {
    {
        std::lock_guard guard(fake.Lock);
        fake.Runs.push_back(RunCall{program, args, timeoutMS, folder});
    }
    while (fake.Hold.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::lock_guard guard(fake.Lock);
    fake.Clock += fake.RunTakesMS;
    return fake.Answer;
}

std::string fakeSystemDirectory() {
    std::lock_guard guard(fake.Lock);
    return fake.SystemFolder;
}

int64_t fakeNowMS() { return fake.Clock.load(); }

// Started has to be set: a default ProcessResult stands for a process that could not start.
ProcessResult exited(int64_t code) {
    ProcessResult result;
    result.Started = true;
    result.ExitCode = code;
    return result;
}

// Waits for the run's msgToolDone; false after 5 s without it.
bool waitForToolDone() {
    for (int i = 0; i < 5000; ++i) {
        std::vector<unsigned> posted = takePostedMessages();
        // The first batch must be exactly one msgToolDone; a second one or another message in it
        // makes the wait fail. The batch is used up here, so a later wait needs a new run.
        if (!posted.empty()) return posted == std::vector<unsigned>{msgToolDone};
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// Takes fake.Lock itself, so a test that already holds it must read fake.Runs directly or it would
// deadlock.
size_t runCount() {
    std::lock_guard guard(fake.Lock);
    return fake.Runs.size();
}

const ToolOps fakeOps{fakeFileExists, fakeRunProcess, fakeSystemDirectory, fakeNowMS};

// Wrapped without parameters so that both requests fit the plain function pointer in a table of
// cases.
void fakeRepair() { repairTAB(fakeOps); }
void fakeCheck() { checkClient(fakeOps); }

// A request made where no game folder is known: accepted, it meets the missing folder and is
// turned down with that box, under its own title (and lets go at once); refused while a run is
// going on, it gets the busy box. Either way it starts nothing.
const MessageBoxCall requestAccepted{"Counter-Strike 1.6 nebol nájdený.", "probe"};
const MessageBoxCall requestRefused{"Jedna servisná operácia už prebieha. Počkaj na jej dokončenie.",
                                    "Kavrin Game Launcher"};
void probeRequest() {
    const DetectedPaths found = getDetectedPaths();
    setDetectedPaths("", "", "");
    runCS16Tool(fakeOps, "Check", "probe", "ok", "bad");
    setDetectedPaths(found);
}
// The boxes a request made now brings, with none shown before it.
std::vector<MessageBoxCall> boxesOfARequest() {
    probeRequest();
    return takeMessageBoxes();
}

// While a box is open, a request is made (once: its own box opens nothing more).
std::atomic<bool> inBox{false};
void requestWhileTheBoxIsOpen() {
    if (inBox.exchange(true)) return;
    probeRequest();
    inBox.store(false);
}

// When the window hears of a result, a request is made: the test waits for it to be done.
std::atomic<int> requestsAtThePost{0};
void requestAtThePost(unsigned message) {
    if (message != msgToolDone) return;
    probeRequest();
    requestsAtThePost.fetch_add(1);
}
bool requestMadeAtThePost() {
    for (int i = 0; i < 5000 && requestsAtThePost.load() == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return requestsAtThePost.exchange(0) == 1;
}

struct ToolRunnerTest : ::testing::Test {
    void SetUp() override {
        hwndMain.store(reinterpret_cast<WindowHandle>(0x1234));
        setDetectedPaths("C:\\Program Files (x86)\\Steam", gameFolder, "");
        std::lock_guard guard(fake.Lock);
        fake.ScriptExists = true;
        fake.SystemFolder = "C:\\windows\\system32";
        fake.Checked.clear();
        fake.Runs.clear();
        fake.Answer = exited(0);
        fake.RunTakesMS = 0;
        fake.Hold = false;
        requestsAtThePost.store(0);
    }
    void TearDown() override {
        fake.Hold = false;
        setMessageBoxHook(nullptr);
        setPostObserver(nullptr);
        takeMessageBoxes();
        EXPECT_EQ(boxesOfARequest(), std::vector<MessageBoxCall>{requestAccepted}) << "a run was left going";
        popToolResult();
        takePostedMessages();
        hwndMain.store(nullptr);
    }
};

// In the game folder: not the launcher's own, where a DLL the system folders lack would be
// looked for.
TEST_F(ToolRunnerTest, scriptRunsHiddenByFullPathWithElevenArgumentsInTheGameFolder) {
    runCS16Tool(fakeOps, "Install", "Kavrin TAB", "ok", "bad");
    ASSERT_TRUE(waitForToolDone());
    std::lock_guard guard(fake.Lock);
    EXPECT_EQ(fake.Checked, std::vector<std::string>{scriptPath});
    ASSERT_EQ(fake.Runs.size(), 1u);
    EXPECT_EQ(fake.Runs[0].Program, powerShell);
    EXPECT_EQ(fake.Runs[0].Args,
              (std::vector<std::string>{"-NoLogo", "-NoProfile", "-ExecutionPolicy", "Bypass", "-File",
                                        scriptPath, "-Action", "Install", "-GamePath", gameFolder,
                                        "-Silent"}));
    EXPECT_EQ(fake.Runs[0].TimeoutMS, 20000);
    EXPECT_EQ(fake.Runs[0].Folder, gameFolder);
}

TEST_F(ToolRunnerTest, outcomeRulesDeadlineThenFailureThenSuccess) {
    ProcessResult killed = exited(-1);
    killed.TimedOut = true;
    struct Case {
        const char* Name;
        ProcessResult Answer;
        int64_t TakesMS;
        std::string Message;
    };
    // The flag lets go before the window hears of the result: a request made then is accepted.
    setPostObserver(requestAtThePost);
    const Case cases[] = {
        {"exit 0", exited(0), 1200, "ok"},
        {"exit 0 just inside the limit", exited(0), 19999, "ok"},
        {"exit 1", exited(1), 10, "bad"},
        {"exit -1073741510", exited(-1073741510), 10, "bad"},
        {"could not start", ProcessResult{}, 0, "bad"},
        {"killed at the deadline", killed, 20000, timedOutText},
        {"the runner killed it", killed, 0, timedOutText},
        {"exit 0 after the deadline", exited(0), 20000, timedOutText},
        {"exit 1 after the deadline", exited(1), 25000, timedOutText},
    };
    for (const Case& c : cases) {
        {
            std::lock_guard guard(fake.Lock);
            fake.Answer = c.Answer;
            fake.RunTakesMS = c.TakesMS;
        }
        runCS16Tool(fakeOps, "Check", "Kontrola klienta", "ok", "bad");
        ASSERT_TRUE(waitForToolDone()) << c.Name;
        ASSERT_TRUE(requestMadeAtThePost()) << c.Name;
        EXPECT_EQ(takeMessageBoxes(), std::vector<MessageBoxCall>{requestAccepted}) << c.Name;
        ToolResult result = popToolResult();
        EXPECT_EQ(result.Title, "Kontrola klienta") << c.Name;
        EXPECT_EQ(result.Message, c.Message) << c.Name;
    }
}

TEST_F(ToolRunnerTest, noSystemFolderIsAFailedStart) {
    {
        std::lock_guard guard(fake.Lock);
        fake.SystemFolder = "";
    }
    takeDiagnosticLines();
    runCS16Tool(fakeOps, "Install", "Kavrin TAB", "ok", "bad");
    ASSERT_TRUE(waitForToolDone());
    EXPECT_EQ(popToolResult().Message, "bad");
    EXPECT_EQ(runCount(), 0u);
    EXPECT_EQ(takeDiagnosticLines(),
              std::vector<std::string>{
                  "kavrin: tools: the script (-Action Install) did not start: the system folder could not be read"});
}

// A request made while a turned-down request's box is open is accepted: the flag let go first.
TEST_F(ToolRunnerTest, turnedDownRequestsClearTheFlagBeforeTheirBox) {
    setMessageBoxHook(requestWhileTheBoxIsOpen);
    setDetectedPaths("", "", "");
    runCS16Tool(fakeOps, "Install", "Kavrin TAB", "ok", "bad");
    EXPECT_EQ(takeMessageBoxes(),
              (std::vector<MessageBoxCall>{{"Counter-Strike 1.6 nebol nájdený.", "Kavrin TAB"}, requestAccepted}));

    setDetectedPaths("", gameFolder, "");
    {
        std::lock_guard guard(fake.Lock);
        fake.ScriptExists = false;
    }
    takeDiagnosticLines();
    runCS16Tool(fakeOps, "Check", "Kontrola klienta", "ok", "bad");
    EXPECT_EQ(takeDiagnosticLines(), std::vector<std::string>{"kavrin: tools: no script at " + scriptPath});
    EXPECT_EQ(takeMessageBoxes(),
              (std::vector<MessageBoxCall>{
                  {"Nástroj Kavrin nebol nájdený. Nainštaluj VAZ-IR Erade 1.7.1 z Kavrin.",
                   "Kontrola klienta"},
                  requestAccepted}));

    setMessageBoxHook(nullptr);
    EXPECT_EQ(boxesOfARequest(), std::vector<MessageBoxCall>{requestAccepted});
    EXPECT_EQ(runCount(), 0u);
    EXPECT_TRUE(takePostedMessages().empty());
    std::lock_guard guard(fake.Lock);
    EXPECT_EQ(fake.Checked, std::vector<std::string>{scriptPath}); // none without a game folder
}

// The busy box leaves the active run's flag alone: a request made while it is open, and one after
// it, are refused too, until the run's result is in.
TEST_F(ToolRunnerTest, secondRequestWhileRunningGetsTheBusyBox) {
    fake.Hold = true;
    fakeRepair();
    for (int i = 0; i < 5000 && runCount() == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(runCount(), 1u);
    setMessageBoxHook(requestWhileTheBoxIsOpen);
    fakeCheck();
    setMessageBoxHook(nullptr);
    EXPECT_EQ(takeMessageBoxes(), (std::vector<MessageBoxCall>{requestRefused, requestRefused}));
    EXPECT_EQ(boxesOfARequest(), std::vector<MessageBoxCall>{requestRefused});
    fake.Hold = false;
    ASSERT_TRUE(waitForToolDone());
    EXPECT_EQ(runCount(), 1u);
    EXPECT_EQ(popToolResult().Title, "Kavrin TAB");
    // The flag is free again: the next request runs.
    fakeCheck();
    ASSERT_TRUE(waitForToolDone());
    EXPECT_EQ(runCount(), 2u);
}

TEST_F(ToolRunnerTest, repairAndCheckCarryTheirFixedTexts) {
    struct Case {
        void (*Step)();
        int64_t Exit;
        std::string Action;
        ToolResult Expected;
    };
    const Case cases[] = {
        {fakeRepair, 0, "Install", {"Kavrin TAB", "Kavrin TAB bol úspešne opravený."}},
        {fakeRepair, 1, "Install",
         {"Kavrin TAB", "Oprava TABu zlyhala. Skontroluj Kavrin_INSTALL.log."}},
        {fakeCheck, 0, "Check",
         {"Kontrola klienta", "Slovenská lokalizácia aj Kavrin TAB sú v poriadku."}},
        {fakeCheck, 2, "Check",
         {"Kontrola klienta",
          "Kontrola našla problém. Použi Opraviť Kavrin TAB alebo spusti Setup znova."}},
    };
    for (const Case& c : cases) {
        {
            std::lock_guard guard(fake.Lock);
            fake.Answer = exited(c.Exit);
            // Emptied for each case so that the run under test is at index 0.
            fake.Runs.clear();
        }
        c.Step();
        ASSERT_TRUE(waitForToolDone()) << c.Action;
        ToolResult result = popToolResult();
        EXPECT_EQ(result.Title, c.Expected.Title);
        EXPECT_EQ(result.Message, c.Expected.Message);
        std::lock_guard guard(fake.Lock);
        ASSERT_EQ(fake.Runs.size(), 1u);
        // Index 7 is the value after "-Action", which itself is at index 6.
        EXPECT_EQ(fake.Runs[0].Args[7], c.Action);
    }
}

// Each way a run ends is a diagnostic line: the exit code, the deadline's end of the tree, a
// start that failed and why.
TEST_F(ToolRunnerTest, eachEndOfARunIsSaid) {
    ProcessResult killed = exited(-1);
    killed.TimedOut = true;
    // Started stays false, so StartError supplies the reason, which the line gives by name and
    // number.
    ProcessResult refused;
    refused.StartError = 2;
    struct Case {
        ProcessResult Answer;
        int64_t TakesMS;
        std::string Line;
    };
    const std::string script = "kavrin: tools: the script (-Action Check) ";
    const Case cases[] = {
        {exited(0), 1200, script + "ended with exit code 0 after 1200 ms"},
        {exited(3), 40, script + "ended with exit code 3 after 40 ms"},
        {killed, 20000, script + "ran past 20000 ms and was ended with all it started"},
        {refused, 0, script + "did not start: " + powerShell + ": ERROR_FILE_NOT_FOUND 2"},
    };
    for (const Case& c : cases) {
        {
            std::lock_guard guard(fake.Lock);
            fake.Answer = c.Answer;
            fake.RunTakesMS = c.TakesMS;
        }
        // Drops earlier lines, so the comparison below sees this run's alone.
        takeDiagnosticLines();
        runCS16Tool(fakeOps, "Check", "Kontrola klienta", "ok", "bad");
        ASSERT_TRUE(waitForToolDone());
        popToolResult();
        // Exactly one line, and it has to be said before msgToolDone is posted, because nothing
        // waits for it here.
        EXPECT_EQ(takeDiagnosticLines(), std::vector<std::string>{c.Line});
    }
}

// A run whose thread cannot start ends as a failed run: its box says so and the next run can start.
TEST_F(ToolRunnerTest, aRunWhoseThreadCannotStartIsAFailedRun) {
    refuseThreadStarts(1);
    setPostObserver(requestAtThePost);
    runCS16Tool(fakeOps, "Install", "Kavrin TAB", "ok", "bad");
    ASSERT_TRUE(waitForToolDone());
    ASSERT_TRUE(requestMadeAtThePost());
    EXPECT_EQ(takeMessageBoxes(), std::vector<MessageBoxCall>{requestAccepted}) << "the flag let go before the post";
    setPostObserver(nullptr);
    EXPECT_EQ(popToolResult().Message, "bad");
    EXPECT_EQ(runCount(), 0u);
    runCS16Tool(fakeOps, "Install", "Kavrin TAB", "ok", "bad");
    ASSERT_TRUE(waitForToolDone());
    EXPECT_EQ(popToolResult().Message, "ok");
}

// A result not yet taken is replaced by the next; it is taken once; each is announced.
TEST(ToolResultSlot, replacedThenPoppedOnce) {
    // These tests have no fixture, so the window handle and the leftovers are handled by hand.
    hwndMain.store(reinterpret_cast<WindowHandle>(0x1234));
    popToolResult();
    takePostedMessages();
    setToolResult("Kavrin TAB", "first");
    setToolResult("Kontrola klienta", "second");
    ToolResult taken = popToolResult();
    EXPECT_EQ(taken.Title, "Kontrola klienta");
    EXPECT_EQ(taken.Message, "second");
    ToolResult again = popToolResult();
    EXPECT_TRUE(again.Title.empty());
    EXPECT_TRUE(again.Message.empty());
    // Two stores give two messages but leave one result, so whoever answers the second message
    // must cope with an empty one.
    EXPECT_EQ(takePostedMessages(), (std::vector<unsigned>{msgToolDone, msgToolDone}));
    hwndMain.store(nullptr);
}

// A run's thread stores while the UI thread takes: every take is one whole result. Only takes
// that found a result count, and the writer goes on until a thousand of them did: each of
// those took what a write had just stored while the writes went on. The writer waits for a
// take after each write (the taker's next take then races its next write): the lock is not
// fair, and a writer that took it again at once kept the taker out for seconds on a loaded
// machine.
TEST(ToolResultSlot, takesSeeWholeResults) {
    popToolResult();
    std::atomic<bool> stop{false};
    std::mutex takeLock;
    std::condition_variable taken;
    int takes = 0;
    std::thread writer([&] {
        for (int i = 1; !stop.load(); ++i) {
            const std::string v = std::to_string(i);
            setToolResult(v, v);
            std::unique_lock lock(takeLock);
            const int seen = takes;
            taken.wait_for(lock, std::chrono::seconds(1), [&] { return stop.load() || takes != seen; });
        }
    });
    int whole = 0;
    int mixed = 0;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (whole + mixed < 1000 && std::chrono::steady_clock::now() < giveUp) {
        ToolResult t = popToolResult();
        {
            std::lock_guard lock(takeLock);
            ++takes;
        }
        taken.notify_one();
        if (t.Title.empty() && t.Message.empty()) continue; // nothing stored since the last take
        (t.Title == t.Message && !t.Title.empty() ? whole : mixed) += 1;
    }
    stop.store(true);
    taken.notify_one();
    writer.join();
    EXPECT_EQ(mixed, 0);
    EXPECT_EQ(whole, 1000) << "too few takes met a stored result";
    popToolResult();
    takePostedMessages();
}

} // namespace
