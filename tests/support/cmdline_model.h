// The rules by which CommandLineToArgvW (and the C runtime) split a command line, written out
// independently of the launcher's quoting code, for the host tests and the fuzz target alike.
#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// The program name: in quotes, everything up to the next quote (no escapes); otherwise up to
// the first space or tab. Then each argument, split at spaces and tabs outside quotes:
//   2n backslashes before a quote give n backslashes, and the quote opens or closes quoting;
//   2n+1 backslashes before a quote give n backslashes and a literal quote;
//   backslashes before anything else are literal;
//   inside quotes, two quotes in a row give one literal quote.
inline std::vector<std::string> splitCommandLineModel(std::string_view line) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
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
