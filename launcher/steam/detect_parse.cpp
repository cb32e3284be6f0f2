// reg.exe output and libraryfolders.vdf reading (see detect_parse.h).
#include "detect_parse.h"

#include <algorithm>

#include "base/paths.h"

namespace {

std::string asciiLower(std::string_view text) {
    std::string lower(text);
    // Only ASCII letters matter: no other letter lower-cases into one of "steampath".
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
    return lower;
}

bool isPatternSpace(char c) {
    return c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' ';
}

// The captured value of a match that starts exactly at pos, and where the match ends.
bool matchPathEntryAt(std::string_view vdf, size_t pos, std::string_view& value, size_t& end) {
    constexpr std::string_view key = "\"path\"";
    if (vdf.substr(pos, key.size()) != key) return false;
    size_t i = pos + key.size();
    size_t spaces = i;
    while (i < vdf.size() && isPatternSpace(vdf[i])) ++i;
    if (i == spaces || i >= vdf.size() || vdf[i] != '"') return false;
    size_t valueStart = ++i;
    size_t close = vdf.find('"', valueStart);
    if (close == std::string_view::npos || close == valueStart) return false;
    value = vdf.substr(valueStart, close - valueStart);
    end = close + 1;
    return true;
}

std::string undoubleBackslashes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '\\') ++i;
    }
    return out;
}

} // namespace

std::vector<std::string> regSteamPathValues(std::string_view output) {
    std::vector<std::string> values;
    size_t start = 0;
    while (start <= output.size()) {
        size_t end = std::min(output.find('\n', start), output.size());
        std::string_view line = output.substr(start, end - start);
        start = end + 1;
        if (asciiLower(line).find("steampath") == std::string::npos) continue;
        std::vector<std::string> fields = whiteSpaceFields(line);
        if (fields.size() < 3) continue;
        std::string value = fields[2];
        for (size_t i = 3; i < fields.size(); ++i) value += " " + fields[i];
        values.push_back(std::move(value));
    }
    return values;
}

std::vector<std::string> libraryPathValues(std::string_view vdf) {
    std::vector<std::string> values;
    size_t pos = vdf.find("\"path\"");
    while (pos != std::string_view::npos) {
        std::string_view value;
        size_t end = 0;
        if (matchPathEntryAt(vdf, pos, value, end)) {
            values.push_back(undoubleBackslashes(value));
            pos = vdf.find("\"path\"", end);
        } else {
            pos = vdf.find("\"path\"", pos + 1);
        }
    }
    return values;
}
