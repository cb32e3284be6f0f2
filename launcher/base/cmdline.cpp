// Windows command-line quoting: backslashes are literal except in a run that ends at a quote,
// where the parser halves them; so such runs are doubled, and one more escapes the quote.
#include "cmdline.h"

namespace {

bool needsQuotes(const std::string& argument) {
    return argument.empty() || argument.find_first_of(" \t\n\v\"") != std::string::npos;
}

} // namespace

std::string quoteArgument(const std::string& argument) {
    if (!needsQuotes(argument)) {
        return argument;
    }
    std::string quoted = "\"";
    size_t backslashes = 0;
    for (char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        if (c == '"') {
            quoted.append(backslashes * 2 + 1, '\\');
        } else {
            quoted.append(backslashes, '\\');
        }
        backslashes = 0;
        quoted.push_back(c);
    }
    // The closing quote follows: the trailing run must not escape it.
    quoted.append(backslashes * 2, '\\');
    quoted.push_back('"');
    return quoted;
}

std::string buildCommandLine(const std::string& program, const std::vector<std::string>& args) {
    std::string line = "\"" + program + "\"";
    for (const std::string& argument : args) {
        line.push_back(' ');
        line += quoteArgument(argument);
    }
    return line;
}
