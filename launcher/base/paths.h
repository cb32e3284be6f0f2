// Path texts by Windows rules, wherever the program is built: white space, lexical cleaning,
// joining, and comparison that ignores letter case (Unicode simple case folding).
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/white_space.h"


// Lexical clean: "\" and "/" both separate, the result uses "\" only; runs of separators become
// one (the two that open "\\server\share" stay), "." elements go, ".." removes the element
// before it (never above a root), a trailing separator goes unless it is the root ("C:\").
// An empty relative result is "."; a relative result whose first element reads as a drive
// ("h:") keeps ".\" in front of it. Cleaning a cleaned path gives it back unchanged. Letter case
// is kept; the file system is not asked.
std::string cleanPath(std::string_view path);

// base and parts with one "\" between each, cleaned.
std::string joinPath(std::string_view base, std::initializer_list<std::string_view> parts);

// Equal when letter case is ignored by Unicode simple case folding. Texts that hold a NUL
// (never a usable path) are equal only byte for byte.
bool samePath(std::string_view a, std::string_view b);

// Whether list holds an entry equal to path ignoring case.
bool containsPath(const std::vector<std::string>& list, std::string_view path);

// Trims white space, strips every '"' at both ends, turns "/" into "\", cleans, and appends the
// result unless it is empty or already listed (ignoring case). Returns whether it appended.
bool addCandidate(std::vector<std::string>& candidates, std::string_view text);
