// UTF-8 → UTF-16 for the Win32 calls.
#pragma once
#include <optional>
#include <string>
#include <string_view>

// A NUL-terminated UTF-16 copy of text; nullopt when text contains a NUL character.
// Invalid UTF-8 becomes U+FFFD, one per maximal invalid subsequence.
std::optional<std::u16string> utf16(std::string_view text);

// UTF-16 → UTF-8 (unpaired surrogates become U+FFFD); for texts that come back from Win32.
std::string utf8(std::u16string_view text);
