// Fuzz target: path cleaning, joining, comparison and the candidate list. The input is two
// texts, one a line.
#include <algorithm>
#include <string>
#include <vector>

#include "base/paths.h"
#include "fuzz_support.h"

namespace {

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool startsWithDrive(std::string_view path) {
    return path.size() >= 2 && isLetter(path[0]) && path[1] == ':';
}

std::string asciiUpper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) c = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
    return upper;
}

std::vector<std::string_view> elementsOf(std::string_view path) {
    std::vector<std::string_view> elements;
    if (path.empty()) return elements;
    for (size_t start = 0;;) {
        size_t end = path.find('\\', start);
        elements.push_back(path.substr(start, end - start));
        if (end == std::string_view::npos) return elements;
        start = end + 1;
    }
}

// What follows the volume ("C:", "\\server\share" or nothing) of a cleaned path.
std::string_view afterVolume(std::string_view clean) {
    if (startsWithDrive(clean)) return clean.substr(2);
    if (!clean.starts_with("\\\\")) return clean;
    size_t serverEnd = clean.find('\\', 2);
    require(serverEnd != std::string_view::npos && serverEnd > 2, "a network path names a server");
    size_t shareEnd = std::min(clean.find('\\', serverEnd + 1), clean.size());
    require(shareEnd > serverEnd + 1, "a network path names a share");
    return clean.substr(shareEnd);
}

// The elements after the volume: no empty ones (no doubled or trailing separator), "." only
// alone or in front of an element that reads as a drive, ".." only leading and never after a
// root.
void checkElements(std::string_view clean) {
    std::string_view rest = afterVolume(clean);
    bool rooted = rest.starts_with('\\');
    if (rooted) rest.remove_prefix(1);
    std::vector<std::string_view> elements = elementsOf(rest);
    bool climbing = true;
    for (size_t i = 0; i < elements.size(); ++i) {
        std::string_view e = elements[i];
        require(!e.empty(), "no empty element: runs of separators are one, none trails");
        if (e == ".") {
            require(i == 0 && (elements.size() == 1 || (elements.size() >= 2 && startsWithDrive(elements[1]))),
                    "\".\" stays only alone or to keep an element from reading as a drive");
        } else if (e == "..") {
            require(!rooted, "a rooted path never climbs above its root");
            require(climbing, "\"..\" is left only at the start");
        } else {
            climbing = false;
        }
    }
}

// The path's plain elements (none empty, none "." or ".."), joined by "\\" under "C:\\", and on
// their own when the first does not read as a drive: paths that cleaning must give back as
// they are (a cleaner that drops or changes an element fails here).
void checkPlainKept(std::string_view path) {
    std::vector<std::string_view> plain;
    size_t start = 0;
    for (size_t i = 0; i <= path.size(); ++i) {
        if (i < path.size() && path[i] != '\\' && path[i] != '/') continue;
        std::string_view e = path.substr(start, i - start);
        if (!e.empty() && e != "." && e != "..") plain.push_back(e);
        start = i + 1;
    }
    std::string relative;
    for (std::string_view e : plain) relative += (relative.empty() ? "" : "\\") + std::string(e);
    const std::string rooted = "C:\\" + relative;
    require(cleanPath(rooted) == rooted, "a rooted path of plain elements comes back unchanged");
    if (!plain.empty() && !startsWithDrive(plain[0])) {
        require(cleanPath(relative) == relative, "a relative path of plain elements comes back unchanged");
    }
}

void checkClean(std::string_view path) {
    std::string clean = cleanPath(path);
    require(cleanPath(clean) == clean, "cleaning a path twice gives the same path as cleaning it once");
    require(!clean.empty(), "a cleaned path is never empty");
    require(clean.find('/') == std::string::npos, "a cleaned path separates with \\ only");
    if (startsWithDrive(path)) {
        require(clean.compare(0, 2, path.substr(0, 2)) == 0, "cleaning keeps the drive");
    } else {
        require(!startsWithDrive(clean), "cleaning never makes a drive");
    }
    checkElements(clean);
    require(cleanPath(asciiUpper(path)) == asciiUpper(clean), "cleaning keeps letter case");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string_view> texts = splitInput(asText(data, size), '\n', 2);
    std::string_view a = texts[0], b = texts[1];
    bool nulFree = a.find('\0') == std::string_view::npos;

    checkClean(a);
    checkClean(b);
    checkPlainKept(a);
    std::string joined = joinPath(a, {b});
    require(joined == cleanPath(std::string(a) + "\\" + std::string(b)), "joining puts one \\ between");
    require(cleanPath(joined) == joined, "a joined path is clean");

    require(samePath(a, a), "a path is the same as itself");
    require(samePath(a, b) == samePath(b, a), "sameness is symmetric");
    if (nulFree) require(samePath(a, asciiUpper(a)), "ASCII letter case is ignored");
    if (samePath(a, b) && nulFree) require(samePath(asciiUpper(a), b), "sameness is transitive");

    std::vector<std::string> list;
    bool added = addCandidate(list, a);
    require(added == (list.size() == 1), "addCandidate says whether it appended");
    if (added) {
        require(cleanPath(list[0]) == list[0], "a candidate is clean");
        require(!addCandidate(list, a), "a text is added once");
        if (nulFree) require(!addCandidate(list, asciiUpper(a)), "a case variant is not added again");
    }
    if (addCandidate(list, b)) {
        require(cleanPath(list.back()) == list.back(), "a candidate is clean");
        for (size_t i = 0; i + 1 < list.size(); ++i) {
            require(!samePath(list[i], list.back()), "no two candidates are the same path");
        }
    }
    return 0;
}
