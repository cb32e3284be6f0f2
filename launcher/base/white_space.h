// Unicode white space and control characters in UTF-8 texts: the one definition that map
// names, paths, version texts and download addresses are trimmed and checked by.
#pragma once
#include <cstddef>
#include <string_view>

// Byte length of the White_Space character that text starts / ends with, or 0. Bytes that
// are not valid UTF-8 never count as white space.
size_t whiteSpaceAtStart(std::string_view text);
size_t whiteSpaceAtEnd(std::string_view text);

std::string_view trimWhiteSpace(std::string_view text);

// Byte length of the control character (Unicode Cc: U+0000-U+001F, U+007F-U+009F) that text
// starts with, or 0.
size_t controlAtStart(std::string_view text);
