// Unicode white space and control characters in UTF-8 texts (see white_space.h).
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

size_t controlAtStart(std::string_view text) {
    if (text.empty()) return 0;
    auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x20 || lead == 0x7F) return 1;
    if (lead == 0xC2 && text.size() > 1) {
        auto next = static_cast<unsigned char>(text[1]);
        if (next >= 0x80 && next <= 0x9F) return 2; // C1
    }
    return 0;
}

std::string_view trimWhiteSpace(std::string_view text) {
    while (size_t n = whiteSpaceAtStart(text)) text.remove_prefix(n);
    while (size_t n = whiteSpaceAtEnd(text)) text.remove_suffix(n);
    return text;
}
