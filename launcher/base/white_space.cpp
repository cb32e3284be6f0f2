// Unicode white space in UTF-8 texts (see text.h).
#include "white_space.h"

namespace {

// The UTF-8 forms of every code point with the Unicode White_Space property. None of them can
// be the tail of a longer valid sequence, so matching them at either end of a text agrees with
// decoding the text from its start.
constexpr std::string_view whiteSpaces[] = {
    "\t", "\n", "\v", "\f", "\r", " ",
    "\xC2\x85", "\xC2\xA0", "\xE1\x9A\x80",
    "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84",
    "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89",
    "\xE2\x80\x8A", "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F",
    "\xE3\x80\x80",
};

} // namespace

size_t whiteSpaceAtStart(std::string_view text) {
    for (std::string_view space : whiteSpaces) {
        if (text.starts_with(space)) return space.size();
    }
    return 0;
}

size_t whiteSpaceAtEnd(std::string_view text) {
    for (std::string_view space : whiteSpaces) {
        if (text.ends_with(space)) return space.size();
    }
    return 0;
}

std::string_view trimWhiteSpace(std::string_view text) {
    while (size_t n = whiteSpaceAtStart(text)) text.remove_prefix(n);
    while (size_t n = whiteSpaceAtEnd(text)) text.remove_suffix(n);
    return text;
}

std::vector<std::string> whiteSpaceFields(std::string_view text) {
    std::vector<std::string> fields;
    std::string field;
    while (!text.empty()) {
        if (size_t n = whiteSpaceAtStart(text)) {
            if (!field.empty()) fields.push_back(std::move(field));
            field.clear();
            text.remove_prefix(n);
        } else {
            field.push_back(text.front());
            text.remove_prefix(1);
        }
    }
    if (!field.empty()) fields.push_back(std::move(field));
    return fields;
}
