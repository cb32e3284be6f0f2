// Our quoting against the real CommandLineToArgvW.
#include <gtest/gtest.h>

#include <windows.h>
#include <shellapi.h>

#include "base/utf16.h"
#include "base/win.h"
#include "cmdline_cases.h"
#include "base/cmdline.h"

namespace {

std::vector<std::string> splitByWindows(const std::string& line) {
    int count = 0;
    wchar_t** argv = CommandLineToArgvW(wideOrNull(utf16(line)), &count);
    std::vector<std::string> parts;
    for (int i = 0; argv != nullptr && i < count; ++i) {
        parts.push_back(utf8(reinterpret_cast<const char16_t*>(argv[i])));
    }
    LocalFree(argv);
    return parts;
}

TEST(WinCommandLine, commandLineToArgvWGivesBackEveryArgument) {
    const std::string program = "C:\\Program Files (x86)\\Tool\\tool.exe";
    for (const std::string& argument : trickyArguments()) {
        std::string line = buildCommandLine(program, {argument});
        EXPECT_EQ(splitByWindows(line), (std::vector<std::string>{program, argument}))
            << "argument [" << argument << "] line [" << line << "]";
    }
    std::vector<std::string> all{program};
    all.insert(all.end(), trickyArguments().begin(), trickyArguments().end());
    EXPECT_EQ(splitByWindows(buildCommandLine(program, trickyArguments())), all);
}

} // namespace
