// libraryfolders.vdf reading (see detect_parse.h).
#include "detect_parse.h"

#include <algorithm>

#include "base/paths.h"

namespace {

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
