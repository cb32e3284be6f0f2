// The Win32 process runner against the stand-in powershell.exe, run from a folder of its own.
#include <gtest/gtest.h>

#include "cmdline_cases.h"
#include "base/process.h"
#include "../support/debug_lines_win.h"
#include "../support/wintest_files.h"
#include "../support/wintest_processes.h"
#include "../support/wintest_text.h"

namespace {

// A copy of the stand-in named powershell.exe in a fresh folder, following config.
struct Standin {
    std::wstring Folder;
    std::wstring Exe;
    std::string Program; // UTF-8, for runProcess
};

Standin makeStandin(const std::string& config) {
    Standin standin;
    standin.Folder = freshFolder();
    standin.Exe = standin.Folder + L"\\powershell.exe";
    CopyFileW(standinPath(L"powershell_standin.exe").c_str(), standin.Exe.c_str(), FALSE);
    writeWholeFile(standin.Folder + L"\\standin.cfg", config);
    standin.Program = narrow(standin.Exe);
    return standin;
}

std::string logOf(const Standin& standin) { return readWholeFile(standin.Exe + L".log"); }

std::string argumentLog(const std::vector<std::string>& args) {
    std::string text;
    for (const std::string& a : args) text += a + "\n";
    return text + "----\n";
}

TEST(WinProcess, exitStatusAndArgumentsArriveExactly) {
    Standin standin = makeStandin("exit 7\n");
    ProcessResult result = runProcess(standin.Program, trickyArguments(), 10000);
    EXPECT_TRUE(result.Started);
    EXPECT_FALSE(result.TimedOut);
    EXPECT_EQ(result.ExitCode, 7);
    EXPECT_EQ(logOf(standin), argumentLog(trickyArguments()));
}

TEST(WinProcess, streamsAreTheNullDevice) {
    Standin standin = makeStandin("streams\nprint lost\n");
    ProcessResult result = runProcess(standin.Program, {"-Silent"}, 10000);
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(logOf(standin), argumentLog({"-Silent"}) +
                                  "stdin char noconsole eof\n"
                                  "stdout char noconsole\n"
                                  "stderr char noconsole\n");
}

TEST(WinProcess, deadlineKillsTheChildAndItsTree) {
    Standin standin = makeStandin("spawn\nsleep 30\n");
    ULONGLONG start = GetTickCount64();
    ProcessResult result = runProcess(standin.Program, {}, 2000);
    ULONGLONG elapsed = GetTickCount64() - start;
    EXPECT_TRUE(result.Started);
    EXPECT_TRUE(result.TimedOut);
    EXPECT_GE(elapsed, 1990u);
    EXPECT_LT(elapsed, 8000u);
    DWORD grandchild = grandchildOf(logOf(standin));
    ASSERT_NE(grandchild, 0u) << logOf(standin);
    EXPECT_TRUE(processEnded(grandchild, 3000));
}

// A script may start Steam or the game to outlive it: the job lets such a program break away,
// and the deadline then ends only what stayed.
TEST(WinProcess, aProgramStartedToBreakAwayLeavesTheJob) {
    Standin standin = makeStandin("spawn-breakaway\nspawn\nsleep 30\n");
    ProcessResult result = runProcess(standin.Program, {}, 2000);
    EXPECT_TRUE(result.TimedOut);
    const std::string log = logOf(standin);
    ASSERT_EQ(log.find("grandchild failed"), std::string::npos) << log;
    DWORD brokeAway = grandchildOf(log);
    DWORD stayed = grandchildOf(log.substr(log.find("grandchild ") + 11));
    ASSERT_NE(brokeAway, 0u) << log;
    ASSERT_NE(stayed, 0u) << log;
    EXPECT_TRUE(processEnded(stayed, 3000)) << "what stayed in the job ends at the deadline";
    EXPECT_FALSE(processEnded(brokeAway, 1000)) << "what broke away lives on";
    HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, brokeAway);
    if (process != nullptr) {
        TerminateProcess(process, 0);
        CloseHandle(process);
    }
}

// A child that ends on its own leaves what it started running: a script may start Steam.
TEST(WinProcess, whatTheChildStartedOutlivesItsNormalEnd) {
    Standin standin = makeStandin("spawn\nexit 0\n");
    ProcessResult result = runProcess(standin.Program, {}, 10000);
    EXPECT_EQ(result.ExitCode, 0);
    DWORD grandchild = grandchildOf(logOf(standin));
    ASSERT_NE(grandchild, 0u) << logOf(standin);
    EXPECT_FALSE(processEnded(grandchild, 1000)) << "the grandchild was ended with the run";
    endProcess(grandchild);
}

// An inheritable handle of this process that the runner did not hand over stays here, also
// while another thread might be starting a child of its own.
TEST(WinProcess, childInheritsOnlyItsStreams) {
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    HANDLE event = CreateEventW(&inheritable, TRUE, FALSE, nullptr);
    ASSERT_NE(event, nullptr);
    Standin standin = makeStandin("signal " + std::to_string(reinterpret_cast<uintptr_t>(event)) + "\n");
    ProcessResult result = runProcess(standin.Program, {}, 10000);
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(WaitForSingleObject(event, 0), static_cast<DWORD>(WAIT_TIMEOUT));
    // The same child does reach a handle it inherits in the ordinary way.
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::wstring line = L"\"" + standin.Exe + L"\"";
    ASSERT_TRUE(CreateProcessW(standin.Exe.c_str(), line.data(), nullptr, nullptr, TRUE,
                               CREATE_NO_WINDOW, nullptr, nullptr, &startup, &process));
    WaitForSingleObject(process.hProcess, 10000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    EXPECT_EQ(WaitForSingleObject(event, 0), static_cast<DWORD>(WAIT_OBJECT_0));
    CloseHandle(event);
}

// The child starts in the folder given (a game folder, with spaces and letters outside ASCII),
// never in the launcher's own; with none, or one the system refuses as a current folder (gone
// since it was found), in the system folder, which a line says.
TEST(WinProcess, theChildStartsInTheFolderGivenOrTheSystemFolder) {
    Standin standin = makeStandin("cwd\n");
    const std::wstring game = freshFolder() + L"\\Half-Life \u013Eubo (x86)";
    ASSERT_TRUE(CreateDirectoryW(game.c_str(), nullptr));
    catchDebugLines();
    takeDebugLines();
    struct Case {
        std::string Folder;
        std::string Expected;
    };
    const std::string system = systemDirectory();
    const std::string gone = narrow(freshFolder()) + "\\gone"; // ASCII: Wine's debug output keeps only that
    const Case cases[] = {{narrow(game), narrow(game)}, {"", system}, {gone, system}};
    for (const Case& c : cases) {
        DeleteFileW((standin.Exe + L".log").c_str());
        ProcessResult result = runProcess(standin.Program, {}, 10000, c.Folder);
        EXPECT_EQ(result.ExitCode, 0) << c.Folder;
        EXPECT_EQ(logOf(standin), "----\ncwd " + c.Expected + "\n") << c.Folder;
    }
    const std::vector<std::string> said = takeDebugLines();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0], "kavrin: process: the system refused " + gone + " as " + standin.Program +
                           "'s current folder (ERROR_DIRECTORY 267): it starts in " + system);
}

TEST(WinProcess, missingProgramDoesNotStart) {
    std::string missing = narrow(freshFolder()) + "\\powershell.exe";
    ProcessResult result = runProcess(missing, {"-NoLogo"}, 2000);
    EXPECT_FALSE(result.Started);
    EXPECT_FALSE(result.TimedOut);
}

// A bare name is not looked up: not even a program of that name in the current folder runs.
TEST(WinProcess, bareNameIsNeverSearchedFor) {
    Standin standin = makeStandin("exit 0\n");
    wchar_t previous[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, previous);
    SetCurrentDirectoryW(standin.Folder.c_str());
    ProcessResult byName = runProcess("powershell.exe", {}, 5000);
    ProcessResult regByName = runProcess("reg.exe", {"/?"}, 5000);
    SetCurrentDirectoryW(previous);
    EXPECT_FALSE(byName.Started);
    EXPECT_FALSE(regByName.Started);
    EXPECT_EQ(logOf(standin), "");
}

TEST(WinProcess, systemDirectoryHoldsItsPrograms) {
    std::string folder = systemDirectory();
    ASSERT_FALSE(folder.empty());
    ProcessResult result = runProcess(folder + "\\reg.exe", {"query", "HKLM\\Software", "/ve"}, 5000);
    EXPECT_TRUE(result.Started);
    EXPECT_FALSE(result.TimedOut);
    EXPECT_EQ(result.ExitCode, 0);
}

// ending_starter.exe (beside this test) starts program as the runner does and ends itself at
// moment ("suspended" or "running"); the child's process id, 0 when none was written.
DWORD childOfEndingStarter(const char* moment, const std::string& program) {
    wchar_t self[MAX_PATH];
    std::wstring starter(self, GetModuleFileNameW(nullptr, self, MAX_PATH));
    starter.resize(starter.find_last_of(L"\\/") + 1);
    starter += L"ending_starter.exe";
    const std::wstring pidFile = freshFolder() + L"\\child.pid";
    std::wstring line = L"\"" + starter + L"\" " + widen(moment) + L" \"" + widen(program) + L"\" \"" + pidFile + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(starter.c_str(), line.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr,
                        &startup, &process)) {
        return 0;
    }
    WaitForSingleObject(process.hProcess, 10000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    const std::string text = readWholeFile(pidFile);
    return text.empty() ? 0 : std::stoul(text);
}

// The launcher's window closed between the script's creation and its resume: the launcher ends
// there, and its suspended child, which never ran, must not stay behind.
TEST(WinProcess, aRunnerEndingBeforeItsChildRunsLeavesNoSuspendedChild) {
    Standin standin = makeStandin("sleep 30\n");
    const DWORD child = childOfEndingStarter("suspended", standin.Program);
    ASSERT_NE(child, 0u);
    EXPECT_TRUE(processEnded(child, 5000)) << "the suspended child stayed behind";
    endProcess(child);
}

// Once the script runs, the launcher's end leaves it running.
TEST(WinProcess, aRunningChildOutlivesTheRunnersEnd) {
    Standin standin = makeStandin("sleep 30\n");
    const DWORD child = childOfEndingStarter("running", standin.Program);
    ASSERT_NE(child, 0u);
    EXPECT_FALSE(processEnded(child, 1000)) << "the running child ended with the runner";
    endProcess(child);
}

} // namespace
