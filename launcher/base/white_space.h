// Unicode white space in UTF-8 texts: the one definition that map names, paths, registry
// output and version texts are trimmed and split by.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Byte length of the White_Space character that text starts / ends with, or 0. Bytes that
// are not valid UTF-8 never count as white space.
size_t whiteSpaceAtStart(std::string_view text);
size_t whiteSpaceAtEnd(std::string_view text);

std::string_view trimWhiteSpace(std::string_view text);

// The runs of text between runs of white space.
std::vector<std::string> whiteSpaceFields(std::string_view text);
