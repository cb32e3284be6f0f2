// The tool runner with the real process runner and file-status query: the stand-in
// powershell.exe sits where the runner looks for it, under a system folder of the test's own.
#include <gtest/gtest.h>

#include <atomic>

#include "base/state.h"
#include "tools/tool_runner.h"
#include "../support/wintest_files.h"
#include "../support/wintest_processes.h"
#include "../support/wintest_text.h"
#include "../support/wintest_window.h"

namespace {

std::string& testSystemFolder = *new std::string;

std::string testSystemDirectory() { return testSystemFolder; }

// The real operations, but powershell.exe from the test's own system folder.
ToolOps testOps() {
    ToolOps ops = platformToolOps();
    ops.SystemDirectory = testSystemDirectory;
    return ops;
}

// A clock that jumps 18 s after its first reading, so the run's 20-second deadline is 2 s
// away when the script starts: the deadline's effect without waiting 20 s.
std::atomic<int> clockReadings{0};
int64_t jumpingNowMS() {
    int64_t now = static_cast<int64_t>(GetTickCount64());
    return clockReadings++ == 0 ? now : now + toolTimeoutMS - 2000;
}

void repairWithTestFolder() { repairTAB(testOps()); }
void repairNearTheDeadline() {
    ToolOps ops = testOps();
    clockReadings = 0;
    ops.NowMS = jumpingNowMS;
    repairTAB(ops);
}

void checkWithTestFolder() { checkClient(testOps()); }

struct WinToolRunnerTest : ::testing::Test {
    HWND Window = nullptr;
    std::wstring Root = freshFolder();
    std::wstring PowerShellFolder = Root + L"\\system32\\WindowsPowerShell\\v1.0";
    std::wstring Game = Root + L"\\Steam Library\\steamapps\\common\\Half-Life";

    void SetUp() override {
        for (const wchar_t* sub : {L"\\system32", L"\\system32\\WindowsPowerShell"}) {
            CreateDirectoryW((Root + sub).c_str(), nullptr);
        }
        CreateDirectoryW(PowerShellFolder.c_str(), nullptr);
        CopyFileW(standinPath(L"powershell_standin.exe").c_str(),
                  (PowerShellFolder + L"\\powershell.exe").c_str(), FALSE);
        std::wstring path = Root;
        for (const wchar_t* sub : {L"\\Steam Library", L"\\steamapps", L"\\common", L"\\Half-Life",
                                   L"\\Kavrin", L"\\Tools"}) {
            path += sub;
            CreateDirectoryW(path.c_str(), nullptr);
        }
        writeWholeFile(path + L"\\Kavrin-Config.ps1", "exit 0\n");
        testSystemFolder = narrow(Root + L"\\system32");
        setDetectedPaths("", narrow(Game), "");
        Window = openPostTarget();
        ASSERT_NE(Window, nullptr);
    }
    void TearDown() override {
        closePostTarget(Window);
        setDetectedPaths("", "", "");
    }

    // Starts a run and waits for the window to hear of its end, at most 15 s: the run's result is
    // stored and the next run may start by then.
    ToolResult runAndWait(void (*step)()) {
        step();
        EXPECT_TRUE(postedWithin(Window, msgToolDone, 15000)) << "the run did not end";
        return popToolResult();
    }
};

TEST_F(WinToolRunnerTest, scriptGetsItsArgumentsAndFolderAndExitZeroIsSuccess) {
    writeWholeFile(PowerShellFolder + L"\\standin.cfg", "cwd\nexit 0\n");
    ToolResult result = runAndWait(repairWithTestFolder);
    EXPECT_EQ(result.Title, "Kavrin TAB");
    EXPECT_EQ(result.Message, "Kavrin TAB bol úspešne opravený.");
    std::string game = narrow(Game);
    // It starts in the game folder, not in this program's own.
    EXPECT_EQ(readWholeFile(PowerShellFolder + L"\\powershell.exe.log"),
              "-NoLogo\n-NoProfile\n-ExecutionPolicy\nBypass\n-File\n" + game +
                  "\\Kavrin\\Tools\\Kavrin-Config.ps1\n-Action\nInstall\n-GamePath\n" + game +
                  "\n-Silent\n----\ncwd " + game + "\n");
}

TEST_F(WinToolRunnerTest, nonZeroExitIsFailure) {
    writeWholeFile(PowerShellFolder + L"\\standin.cfg", "exit 1\n");
    ToolResult result = runAndWait(checkWithTestFolder);
    EXPECT_EQ(result.Title, "Kontrola klienta");
    EXPECT_EQ(result.Message,
              "Kontrola našla problém. Použi Opraviť Kavrin TAB alebo spusti Setup znova.");
}

TEST_F(WinToolRunnerTest, missingPowerShellIsFailure) {
    DeleteFileW((PowerShellFolder + L"\\powershell.exe").c_str());
    ToolResult result = runAndWait(repairWithTestFolder);
    EXPECT_EQ(result.Message, "Oprava TABu zlyhala. Skontroluj Kavrin_INSTALL.log.");
}

// A script that starts something (Steam, the game, a helper) and ends on its own leaves it running.
TEST_F(WinToolRunnerTest, whatAScriptStartsOutlivesItsNormalEnd) {
    writeWholeFile(PowerShellFolder + L"\\standin.cfg", "spawn\nexit 0\n");
    ToolResult result = runAndWait(repairWithTestFolder);
    EXPECT_EQ(result.Message, "Kavrin TAB bol úspešne opravený.");
    DWORD helper = grandchildOf(readWholeFile(PowerShellFolder + L"\\powershell.exe.log"));
    ASSERT_NE(helper, 0u);
    Sleep(500);
    EXPECT_FALSE(processEnded(helper, 0)) << "the script's helper was ended with the run";
    endProcess(helper);
}

// At the deadline the script and everything it started are ended, and the run says so.
TEST_F(WinToolRunnerTest, theDeadlineEndsTheScriptAndWhatItStarted) {
    writeWholeFile(PowerShellFolder + L"\\standin.cfg", "spawn\nsleep 30\n");
    ULONGLONG start = GetTickCount64();
    ToolResult result = runAndWait(repairNearTheDeadline);
    ULONGLONG elapsed = GetTickCount64() - start;
    EXPECT_EQ(result.Message, "Operácia trvala príliš dlho a bola bezpečne ukončená. Skontroluj "
                              "Kavrin_INSTALL.log a skús to znova.");
    EXPECT_GE(elapsed, 1900u);
    EXPECT_LT(elapsed, 10000u);
    DWORD helper = grandchildOf(readWholeFile(PowerShellFolder + L"\\powershell.exe.log"));
    ASSERT_NE(helper, 0u);
    // Ended with the job at the deadline: its end is awaited (the helper itself would run 30 s).
    EXPECT_TRUE(processEnded(helper, 15000)) << "the script's helper outlived the deadline";
    endProcess(helper);
}

} // namespace
