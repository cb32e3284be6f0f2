// Fuzz target: command-line quoting, round-tripped through the model of how CommandLineToArgvW
// splits a command line (tests/support/cmdline_model.h). The input is the program name and the
// arguments, separated by NUL bytes (a Win32 string cannot hold one).
#include <algorithm>
#include <string>
#include <vector>

#include "../support/cmdline_model.h"
#include "base/cmdline.h"
#include "fuzz_support.h"

namespace {

bool needsQuotesModel(const std::string& arg) {
    return arg.empty() || std::any_of(arg.begin(), arg.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '"';
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input = asText(data, size);
    std::vector<std::string_view> texts = splitInput(input, '\0', 1 + std::count(input.begin(), input.end(), '\0'));
    std::string program(texts[0]);
    std::erase(program, '"'); // a path cannot hold a quote: the program name is never escaped
    std::vector<std::string> args(texts.begin() + 1, texts.end());

    for (const std::string& arg : args) {
        if (!needsQuotesModel(arg)) require(quoteArgument(arg) == arg, "an argument is quoted only when it needs it");
    }

    std::string line = buildCommandLine(program, args);
    std::vector<std::string> expected{program};
    expected.insert(expected.end(), args.begin(), args.end());
    require(splitCommandLineModel(line) == expected, "each argument arrives as exactly that one argument");
    return 0;
}
