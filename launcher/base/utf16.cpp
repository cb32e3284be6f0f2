// UTF-8 ↔ UTF-16 conversion, following the Unicode "maximal subpart" replacement practice.
#include "utf16.h"

#include <cstdint>

namespace {

// Converts text between UTF-8 and UTF-16, putting U+FFFD in place of malformed input. utf16 takes
// one character at a time off the front with decodeUtf8, which checks bytes against the ranges
// from leadInfo, and appends it through appendCodePoint. utf8 goes the other way in a single loop
// that pairs surrogates itself.
constexpr char16_t replacement = 0xFFFD;

void appendCodePoint(std::u16string& out, uint32_t cp) {
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
        return;
    }
    // U+1F600 leaves 0xF600 here: the top bits 0x3D give 0xD83D, the low ten bits 0x200 give
    // 0xDE00.
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
}

// Length of the sequence a lead byte opens, and the allowed range of the second byte
// (which excludes overlong forms, surrogates and values above U+10FFFF).
bool leadInfo(uint8_t lead, int& length, uint8_t& lo, uint8_t& hi, uint32_t& bits) {
    lo = 0x80;
    hi = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) { length = 2; bits = lead & 0x1F; return true; }
    if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3; bits = lead & 0x0F;
        if (lead == 0xE0) lo = 0xA0;
        if (lead == 0xED) hi = 0x9F;
        return true;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4; bits = lead & 0x07;
        if (lead == 0xF0) lo = 0x90;
        if (lead == 0xF4) hi = 0x8F;
        return true;
    }
    // Continuation bytes, 0xC0 and 0xC1 (overlong by nature) and 0xF5 upwards cannot open a
    // sequence.
    return false;
}

} // namespace

Utf8Char decodeUtf8(std::string_view text) {
    if (text.empty()) {
        return {0, 0, false};
    }
    uint8_t lead = static_cast<uint8_t>(text[0]);
    if (lead < 0x80) {
        return {lead, 1, true};
    }
    int length = 0;
    uint8_t lo = 0, hi = 0;
    uint32_t cp = 0;
    if (!leadInfo(lead, length, lo, hi, cp)) {
        return {replacement, 1, false};
    }
    size_t j = 1;
    for (int k = 1; k < length; ++k, ++j) {
        uint8_t b = j < text.size() ? static_cast<uint8_t>(text[j]) : 0;
        uint8_t min = k == 1 ? lo : 0x80;
        uint8_t max = k == 1 ? hi : 0xBF;
        // j leaves out the offending byte, which is then decoded afresh: E2 82 41 yields one
        // U+FFFD of length 2, then 'A'.
        if (j >= text.size() || b < min || b > max) {
            return {replacement, j, false}; // the maximal subpart: what a valid sequence began
        }
        // E2 82 AC builds up as 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    return {cp, j, true};
}

std::optional<std::u16string> utf16(std::string_view text) {
    // A Win32 call would stop at an embedded NUL and act on a shortened text.
    if (text.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    std::u16string out;
    out.reserve(text.size());
    while (!text.empty()) {
        Utf8Char c = decodeUtf8(text);
        appendCodePoint(out, c.CodePoint);
        // Length is at least 1 for a non-empty text, even an invalid one, so the loop ends.
        text.remove_prefix(c.Length);
    }
    return out;
}

std::string utf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        uint32_t cp = text[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            // The low surrogate is consumed here too; D83D DE00 becomes 0x1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}
