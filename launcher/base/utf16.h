// UTF-8 → UTF-16 for the Win32 calls.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A NUL-terminated UTF-16 copy of text; nullopt when text contains a NUL character.
// Invalid UTF-8 becomes U+FFFD, one per maximal invalid subsequence.
std::optional<std::u16string> utf16(std::string_view text);

// UTF-16 → UTF-8 (unpaired surrogates become U+FFFD); for texts that come back from Win32.
std::string utf8(std::u16string_view text);

// The first character of a UTF-8 text: its code point and byte length. Invalid UTF-8 yields
// U+FFFD (Valid false) over one maximal invalid subsequence; an empty text yields length 0.
struct Utf8Char {
    uint32_t CodePoint = 0;
    size_t Length = 0;
    bool Valid = false;
};
Utf8Char decodeUtf8(std::string_view text);
