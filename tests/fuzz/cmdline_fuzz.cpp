// Fuzz target: command-line quoting, round-tripped through a model of the rules by which
// CommandLineToArgvW (and the C runtime) split a command line. The input is the program name
// and the arguments, separated by NUL bytes (a Win32 string cannot hold one).
#include <algorithm>
#include <string>
#include <vector>

#include "base/cmdline.h"
#include "fuzz_support.h"

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The program name: in quotes, everything up to the next quote (no escapes); otherwise up to
// the first space or tab. Then each argument, split at spaces and tabs outside quotes:
//   2n backslashes before a quote give n backslashes, and the quote opens or closes quoting;
//   2n+1 backslashes before a quote give n backslashes and a literal quote;
//   backslashes before anything else are literal;
//   inside quotes, two quotes in a row give one literal quote.
std::vector<std::string> splitModel(std::string_view line) {
    std::vector<std::string> argv;
    size_t i = 0;
    if (!line.empty() && line[0] == '"') {
        size_t close = std::min(line.find('"', 1), line.size());
        argv.emplace_back(line.substr(1, close - 1));
        i = std::min(close + 1, line.size());
    } else {
        while (i < line.size() && !isBlank(line[i])) ++i;
        argv.emplace_back(line.substr(0, i));
    }
    while (true) {
        while (i < line.size() && isBlank(line[i])) ++i;
        if (i == line.size()) return argv;
        std::string arg;
        bool quoted = false;
        while (i < line.size() && (quoted || !isBlank(line[i]))) {
            if (line[i] == '\\') {
                size_t run = 0;
                while (i < line.size() && line[i] == '\\') ++run, ++i;
                if (i < line.size() && line[i] == '"') {
                    arg.append(run / 2, '\\');
                    if (run % 2 == 1) arg += '"', ++i;
                } else {
                    arg.append(run, '\\');
                }
            } else if (line[i] == '"') {
                if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
                    arg += '"';
                    i += 2;
                } else {
                    quoted = !quoted;
                    ++i;
                }
            } else {
                arg += line[i++];
            }
        }
        argv.push_back(arg);
    }
}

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
    require(splitModel(line) == expected, "each argument arrives as exactly that one argument");
    return 0;
}
