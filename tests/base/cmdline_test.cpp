#include <gtest/gtest.h>

#include "cmdline_cases.h"
#include "base/cmdline.h"

namespace {

// The parsing rules of CommandLineToArgvW, written out independently of the quoting code:
// the program name runs to the closing quote (or white space) with no escapes; after it,
// 2n backslashes before a quote give n and the quote toggles quoting, 2n+1 give n and a
// literal quote, backslashes elsewhere are literal, "" inside quotes is one literal quote.
std::vector<std::string> parseCommandLine(const std::string& line) {
    std::vector<std::string> argv;
    size_t i = 0;
    std::string program;
    if (i < line.size() && line[i] == '"') {
        size_t close = line.find('"', 1);
        program = line.substr(1, close == std::string::npos ? std::string::npos : close - 1);
        i = close == std::string::npos ? line.size() : close + 1;
    } else {
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') program.push_back(line[i++]);
    }
    argv.push_back(program);
    while (true) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size()) break;
        std::string arg;
        bool quoted = false;
        while (i < line.size() && (quoted || (line[i] != ' ' && line[i] != '\t'))) {
            size_t backslashes = 0;
            while (i < line.size() && line[i] == '\\') ++backslashes, ++i;
            if (i < line.size() && line[i] == '"') {
                arg.append(backslashes / 2, '\\');
                if (backslashes % 2 == 1) {
                    arg.push_back('"');
                } else if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
                    arg.push_back('"');
                    ++i;
                } else {
                    quoted = !quoted;
                }
                ++i;
            } else {
                arg.append(backslashes, '\\');
                if (i < line.size() && (quoted || (line[i] != ' ' && line[i] != '\t'))) {
                    arg.push_back(line[i++]);
                }
            }
        }
        argv.push_back(arg);
    }
    return argv;
}

TEST(CommandLine, everyTrickyArgumentSurvivesAlone) {
    const std::string program = "C:\\Windows\\System32\\WindowsPowerShell\\v1.0\\powershell.exe";
    for (const std::string& argument : trickyArguments()) {
        std::string line = buildCommandLine(program, {argument});
        EXPECT_EQ(parseCommandLine(line), (std::vector<std::string>{program, argument}))
            << "argument [" << argument << "] line [" << line << "]";
    }
}

TEST(CommandLine, allTrickyArgumentsSurviveTogether) {
    const std::string program = "C:\\Program Files (x86)\\Tool\\tool.exe";
    std::vector<std::string> expected{program};
    expected.insert(expected.end(), trickyArguments().begin(), trickyArguments().end());
    EXPECT_EQ(parseCommandLine(buildCommandLine(program, trickyArguments())), expected);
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
