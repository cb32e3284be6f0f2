// The host twin of the process runner (POSIX): exit status, arguments, null streams, and the
// deadline as the only thing that ends what a child started.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "base/process.h"

namespace {

ProcessResult shell(const std::string& script, int timeoutMS) {
    return runProcess("/bin/sh", {"-c", script}, timeoutMS);
}

// A fresh file path in the temporary folder for a child to write to.
std::string scratch(const std::string& name) {
    auto path = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()));
    std::filesystem::remove(path);
    return path.string();
}

std::string readAll(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Running, not merely a zombie that nobody has reaped yet (the killed shell was its parent).
bool alive(pid_t pid) {
    std::string stat = readAll("/proc/" + std::to_string(pid) + "/stat");
    size_t close = stat.rfind(')');
    return close != std::string::npos && close + 2 < stat.size() && stat[close + 2] != 'Z';
}

// Waits a moment for a child's helper to write its process id; 0 when none came.
pid_t helperPid(const std::string& path) {
    for (int i = 0; i < 200; ++i) {
        std::string text = readAll(path);
        if (!text.empty() && text.back() == '\n') return std::stoi(text);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return 0;
}

// The child starts in the folder given; without one, or with one that is no folder, in "/",
// never in this process's own folder.
TEST(HostProcess, theChildStartsInTheFolderGiven) {
    const std::string folder = scratch("kavrin-cwd folder");
    std::filesystem::create_directory(folder);
    const std::string out = scratch("kavrin-cwd");
    const std::string printFolder = "pwd -P > \"$0\"";
    struct Case {
        std::string Folder;
        std::string Expected;
    };
    const Case cases[] = {{folder, std::filesystem::canonical(folder).string()},
                          {"", "/"},
                          {folder + "/missing", "/"}};
    for (const Case& c : cases) {
        ProcessResult result = runProcess("/bin/sh", {"-c", printFolder, out}, 5000, c.Folder);
        EXPECT_EQ(result.ExitCode, 0) << c.Folder;
        EXPECT_EQ(readAll(out), c.Expected + "\n") << c.Folder;
    }
    std::filesystem::remove(out);
    std::filesystem::remove(folder);
}

TEST(HostProcess, exitStatusAndArgumentsArriveOneByOne) {
    std::string out = scratch("kavrin-args");
    ProcessResult result = runProcess(
        "/bin/sh", {"-c", "printf '[%s]' \"$@\" > \"$0\"; exit 7", out, "a b", "", "c\\"}, 5000);
    EXPECT_TRUE(result.Started);
    EXPECT_FALSE(result.TimedOut);
    EXPECT_EQ(result.ExitCode, 7);
    EXPECT_EQ(readAll(out), "[a b][][c\\]");
    std::filesystem::remove(out);
}

// The test's own streams while a child runs: a pipe that is never written as input, a file for
// the two outputs. A child that inherited them would wait for input and write into the file.
struct OwnStreams {
    int Saved[3] = {dup(0), dup(1), dup(2)};
    int Input[2] = {-1, -1};
    std::string Output = scratch("kavrin-streams");

    OwnStreams() {
        EXPECT_EQ(pipe(Input), 0);
        std::fflush(stdout);
        std::fflush(stderr);
        const int out = open(Output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(Input[0], 0);
        dup2(out, 1);
        dup2(out, 2);
        close(out);
    }
    ~OwnStreams() {
        for (int fd = 0; fd < 3; ++fd) {
            dup2(Saved[fd], fd);
            close(Saved[fd]);
        }
        close(Input[0]);
        close(Input[1]);
        std::filesystem::remove(Output);
    }
};

TEST(HostProcess, streamsAreTheNullDevice) {
    // Each stream of the child is the null device (checked by what it is, not by how it reads);
    // read finds the end of its input at once, and what is written goes nowhere.
    const std::string isNull = "[ \"$(readlink /proc/$$/fd/%d)\" = /dev/null ] || exit %d; ";
    std::string script;
    for (int fd = 0; fd < 3; ++fd) {
        char check[128];
        std::snprintf(check, sizeof check, isNull.c_str(), fd, 10 + fd);
        script += check;
    }
    script += "echo out; echo err >&2; read line; exit $?";
    ProcessResult result;
    std::string written;
    {
        OwnStreams own;
        result = shell(script, 5000);
        written = readAll(own.Output);
    }
    EXPECT_TRUE(result.Started);
    EXPECT_FALSE(result.TimedOut) << "the child waited for input";
    EXPECT_EQ(result.ExitCode, 1) << "10 + n: stream n was not the null device";
    EXPECT_EQ(written, "");
}

TEST(HostProcess, deadlineEndsTheWholeTree) {
    std::string pidFile = scratch("kavrin-deadline");
    auto start = std::chrono::steady_clock::now();
    ProcessResult result = shell("sleep 30 & echo $! > " + pidFile + "; sleep 30", 300);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_TRUE(result.Started);
    EXPECT_TRUE(result.TimedOut);
    EXPECT_GE(seconds, 0.29);
    EXPECT_LT(seconds, 20.0) << "the shell ran its 30 s"; // a hang guard, not a measure
    pid_t helper = helperPid(pidFile);
    ASSERT_NE(helper, 0);
    // SIGKILL was sent to the group before runProcess returned; the helper ends as soon as the
    // system has delivered it, long before its own 30 s.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (alive(helper) && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(alive(helper)) << "the helper outlived the deadline";
    std::filesystem::remove(pidFile);
}

// A child that ends on its own leaves what it started running (a script may start Steam).
TEST(HostProcess, whatAChildStartsOutlivesItsNormalEnd) {
    std::string pidFile = scratch("kavrin-helper");
    ProcessResult result = shell("sleep 30 & echo $! > " + pidFile + "; exit 0", 5000);
    EXPECT_EQ(result.ExitCode, 0);
    pid_t helper = helperPid(pidFile);
    ASSERT_NE(helper, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(alive(helper)) << "the helper was ended with the run";
    kill(helper, SIGKILL);
    std::filesystem::remove(pidFile);
}

TEST(HostProcess, missingProgramDoesNotStart) {
    ProcessResult result = runProcess("/no/such/program", {}, 1000);
    EXPECT_FALSE(result.Started);
    EXPECT_FALSE(result.TimedOut);
    EXPECT_FALSE(runProcess("sh", {"-c", "exit 0"}, 1000).Started); // no search path
}

} // namespace
