// The host twin of the process runner (POSIX), which host builds of the detection use.
#include <gtest/gtest.h>

#include <chrono>

#include "base/process.h"

namespace {

ProcessResult shell(const std::string& script, int timeoutMS, bool capture) {
    return runProcess("/bin/sh", {"-c", script}, timeoutMS, capture);
}

TEST(HostProcess, exitStatusAndOutput) {
    ProcessResult result = shell("printf 'one two'; exit 7", 5000, true);
    EXPECT_TRUE(result.Started);
    EXPECT_FALSE(result.TimedOut);
    EXPECT_EQ(result.ExitCode, 7);
    EXPECT_EQ(result.Output, "one two");
}

TEST(HostProcess, argumentsArriveOneByOne) {
    ProcessResult result = runProcess("/bin/sh", {"-c", "printf '[%s]' \"$@\"", "sh", "a b", "", "c\\"},
                                      5000, true);
    EXPECT_EQ(result.Output, "[a b][][c\\]");
}

TEST(HostProcess, streamsAreTheNullDeviceUnlessCaptured) {
    ProcessResult result = shell("echo out; echo err >&2; read line; exit $?", 5000, false);
    EXPECT_EQ(result.ExitCode, 1); // read found the end of its input at once
    EXPECT_EQ(result.Output, "");
    result = shell("cat; echo done", 5000, true); // stdin at its end at once: cat does not wait
    EXPECT_EQ(result.Output, "done\n");
}

TEST(HostProcess, chattyChildDoesNotBlock) {
    ProcessResult result = shell("head -c 1000000 /dev/zero", 10000, true);
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(result.Output.size(), 1000000u);
}

TEST(HostProcess, deadlineKillsTheWholeTree) {
    auto start = std::chrono::steady_clock::now();
    // The grandchild keeps the output pipe open: the call only returns if it dies too.
    ProcessResult result = shell("sleep 30 & sleep 30", 300, true);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_TRUE(result.Started);
    EXPECT_TRUE(result.TimedOut);
    EXPECT_GE(seconds, 0.29);
    EXPECT_LT(seconds, 5.0);
}

TEST(HostProcess, missingProgramDoesNotStart) {
    ProcessResult result = runProcess("/no/such/program", {}, 1000, true);
    EXPECT_FALSE(result.Started);
    EXPECT_FALSE(result.TimedOut);
    EXPECT_FALSE(runProcess("sh", {"-c", "exit 0"}, 1000, true).Started); // no search path
}

} // namespace
