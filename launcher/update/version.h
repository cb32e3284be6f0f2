// Launcher version texts: split into numbers and compared part by part.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

// The manifest's version text as the launcher reads and shows it: up to its first control
// character (a NUL included), without one leading "v" or "V" (the label puts its own "v"
// in front). Nothing else is changed.
std::string_view shownVersion(std::string_view text);

// One number per "."-separated part: the part's leading ASCII digits, 0 when there are none
// or their value does not fit int64. A first "v" (any case) goes before white space is trimmed.
std::vector<int64_t> versionParts(std::string_view text);

// True when a is newer than b; missing parts count as 0, so "1.8.1.0" equals "1.8.1".
bool isNewerVersion(std::string_view a, std::string_view b);
