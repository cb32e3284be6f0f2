#include <gtest/gtest.h>

#include "../support/cmdline_model.h"
#include "base/cmdline.h"
#include "cmdline_cases.h"

namespace {

TEST(CommandLine, everyTrickyArgumentSurvivesAlone) {
    const std::string program = "C:\\Windows\\System32\\WindowsPowerShell\\v1.0\\powershell.exe";
    for (const std::string& argument : trickyArguments()) {
        std::string line = buildCommandLine(program, {argument});
        EXPECT_EQ(splitCommandLineModel(line), (std::vector<std::string>{program, argument}))
            << "argument [" << argument << "] line [" << line << "]";
    }
}

TEST(CommandLine, allTrickyArgumentsSurviveTogether) {
    const std::string program = "C:\\Program Files (x86)\\Tool\\tool.exe";
    std::vector<std::string> expected{program};
    expected.insert(expected.end(), trickyArguments().begin(), trickyArguments().end());
    EXPECT_EQ(splitCommandLineModel(buildCommandLine(program, trickyArguments())), expected);
}

TEST(CommandLine, quotesOnlyWhatNeedsQuoting) {
    struct Case {
        std::string Argument;
        std::string Quoted;
    };
    const Case cases[] = {
        {"-NoLogo", "-NoLogo"},
        {"no\\space\\", "no\\space\\"},
        {"", "\"\""},
        {"two words", "\"two words\""},
        {"ends in\\", "\"ends in\\\\\""},
        {"a\"b", "\"a\\\"b\""},
        {"a\\\"b", "\"a\\\\\\\"b\""},
        {"C:\\Program Files (x86)\\Steam", "\"C:\\Program Files (x86)\\Steam\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(quoteArgument(c.Argument), c.Quoted) << c.Argument;
    }
}

TEST(CommandLine, programNameIsQuotedWholeEvenWithSpaces) {
    EXPECT_EQ(buildCommandLine("C:\\Program Files\\a.exe", {"-x", ""}),
              "\"C:\\Program Files\\a.exe\" -x \"\"");
}

} // namespace
