// Path texts by Windows rules (see paths.h).
#include "paths.h"

#include <algorithm>
#include <optional>

#include "base/white_space.h"
#include "base/utf16.h"
#include "case_folding.h"

namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

bool isDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// "C:" or "C:x": what volumeOf would take for a drive at the start of a path.
bool readsAsDrive(std::string_view element) {
    return element.size() >= 2 && isDriveLetter(element[0]) && element[1] == ':';
}

size_t skipSeparators(std::string_view path, size_t pos) {
    while (pos < path.size() && isSeparator(path[pos])) ++pos;
    return pos;
}

size_t nextSeparator(std::string_view path, size_t pos) {
    while (pos < path.size() && !isSeparator(path[pos])) ++pos;
    return pos;
}

// The volume that opens path, "C:" or "\\server\share" of a network path, and where it
// ends; empty for any other path.
std::string volumeOf(std::string_view path, size_t& end) {
    end = 0;
    if (path.size() >= 2 && isDriveLetter(path[0]) && path[1] == ':') {
        end = 2;
        return std::string(path.substr(0, 2));
    }
    if (path.size() < 3 || !isSeparator(path[0]) || !isSeparator(path[1]) || isSeparator(path[2])) {
        return {};
    }
    size_t serverEnd = nextSeparator(path, 2);
    size_t shareStart = skipSeparators(path, serverEnd);
    size_t shareEnd = nextSeparator(path, shareStart);
    if (shareStart == shareEnd) return {};
    end = shareEnd;
    return "\\\\" + std::string(path.substr(2, serverEnd - 2)) + "\\" +
           std::string(path.substr(shareStart, shareEnd - shareStart));
}

// Code points of text for comparison, each simply case-folded; nothing if text holds a NUL.
std::optional<std::u32string> foldedCodePoints(std::string_view text) {
    std::optional<std::u16string> units = utf16(text);
    if (!units) return std::nullopt;
    std::u32string folded;
    folded.reserve(units->size());
    for (size_t i = 0; i < units->size(); ++i) {
        char32_t code = (*units)[i];
        // utf16() pairs every surrogate it writes.
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < units->size()) {
            code = 0x10000 + ((code - 0xD800) << 10) + ((*units)[i + 1] - 0xDC00);
            ++i;
        }
        folded.push_back(simpleCaseFold(code));
    }
    return folded;
}

} // namespace


std::string cleanPath(std::string_view path) {
    size_t pos = 0;
    std::string volume = volumeOf(path, pos);
    bool rooted = pos < path.size() && isSeparator(path[pos]);
    std::vector<std::string_view> elements;
    while (pos < path.size()) {
        pos = skipSeparators(path, pos);
        size_t end = nextSeparator(path, pos);
        std::string_view element = path.substr(pos, end - pos);
        pos = end;
        if (element.empty() || element == ".") continue;
        if (element != "..") {
            elements.push_back(element);
        } else if (!elements.empty() && elements.back() != "..") {
            elements.pop_back();
        } else if (!rooted) {
            elements.push_back(element); // a relative path may climb; a root has nothing above
        }
    }
    std::string out = volume;
    if (rooted) out += '\\';
    // With "." and ".." gone, a relative path's first element could read as a drive ("./h:" or
    // "Steam/../D:" would become "h:" or "D:"): it keeps a ".\" in front, so a cleaned path
    // cleans to itself and never changes volume.
    if (volume.empty() && !rooted && !elements.empty() && readsAsDrive(elements.front())) {
        out += ".\\";
    }
    for (size_t i = 0; i < elements.size(); ++i) {
        if (i > 0) out += '\\';
        out += elements[i];
    }
    bool isNetwork = volume.size() > 2;
    if (elements.empty() && !rooted && !isNetwork) out += '.';
    return out;
}

std::string joinPath(std::string_view base, std::initializer_list<std::string_view> parts) {
    std::string joined(base);
    for (std::string_view part : parts) {
        joined += '\\';
        joined += part;
    }
    return cleanPath(joined);
}

bool samePath(std::string_view a, std::string_view b) {
    if (a == b) return true;
    std::optional<std::u32string> foldedA = foldedCodePoints(a);
    std::optional<std::u32string> foldedB = foldedCodePoints(b);
    return foldedA && foldedB && *foldedA == *foldedB;
}

bool containsPath(const std::vector<std::string>& list, std::string_view path) {
    return std::any_of(list.begin(), list.end(),
                       [&](const std::string& entry) { return samePath(entry, path); });
}

bool addCandidate(std::vector<std::string>& candidates, std::string_view text) {
    text = trimWhiteSpace(text);
    while (!text.empty() && text.front() == '"') text.remove_prefix(1);
    while (!text.empty() && text.back() == '"') text.remove_suffix(1);
    if (text.empty()) return false;
    std::string path(text);
    std::replace(path.begin(), path.end(), '/', '\\');
    path = cleanPath(path);
    if (containsPath(candidates, path)) return false;
    candidates.push_back(std::move(path));
    return true;
}
