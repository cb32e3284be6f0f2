// Launcher version texts: split into numbers and compared part by part.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The most of the manifest's version that is kept and shown: a label, not a document.
inline constexpr std::size_t maxVersionLabelBytes = 32;

// The manifest's version text as the launcher reads and shows it: up to its first control
// character (a NUL included), without one leading "v" or "V" (the label puts its own "v"
// in front). Nothing else is changed.
std::string_view shownVersion(std::string_view text);

// What the launcher keeps of the manifest's version once it has been compared: its shown form
// cleaned as all outside text is and cut to maxVersionLabelBytes, behind the text's own leading
// "v" or "V" if it had one, so that shownVersion of the kept text is exactly that label.
std::string keptVersion(std::string_view text);

// One number per "."-separated part: the part's leading ASCII digits, 0 when there are none
// or their value does not fit int64. A first "v" (any case) goes before white space is trimmed.
std::vector<int64_t> versionParts(std::string_view text);

// True when a is newer than b; missing parts count as 0, so "1.8.1.0" equals "1.8.1".
bool isNewerVersion(std::string_view a, std::string_view b);
