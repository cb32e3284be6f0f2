// Version texts as the manifest and appVersion write them.
#include "version.h"

#include <algorithm>
#include <limits>

namespace {

// Unicode White_Space, the set the trimming uses (ASCII controls \t..\r and space included).
bool isWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

// The code point of a well-formed UTF-8 sequence (length n), or 0xFFFD when it is not one;
// a white-space character is never mistaken for a malformed one.
char32_t decodeUTF8(std::string_view s) {
    auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    size_t n = s.size();
    if (n == 1 && b(0) < 0x80) return b(0);
    if (n == 2 && b(0) >= 0xC2 && b(0) < 0xE0 && (b(1) & 0xC0) == 0x80) {
        return char32_t((b(0) & 0x1F) << 6 | (b(1) & 0x3F));
    }
    if (n == 3 && (b(0) & 0xF0) == 0xE0 && (b(1) & 0xC0) == 0x80 && (b(2) & 0xC0) == 0x80) {
        char32_t c = char32_t((b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F));
        return c >= 0x800 ? c : 0xFFFD;
    }
    return 0xFFFD; // four-byte sequences hold no white space
}

size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    return 1; // anything else is never white space; one byte is enough to stop at it
}

std::string_view trimWhiteSpace(std::string_view s) {
    while (!s.empty()) {
        size_t n = std::min(sequenceLength(static_cast<unsigned char>(s[0])), s.size());
        if (!isWhiteSpace(decodeUTF8(s.substr(0, n)))) break;
        s.remove_prefix(n);
    }
    while (!s.empty()) {
        size_t start = s.size() - 1;
        while (start > 0 && s.size() - start < 3 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) {
            --start;
        }
        if (!isWhiteSpace(decodeUTF8(s.substr(start)))) break;
        s.remove_suffix(s.size() - start);
    }
    return s;
}

int64_t leadingNumber(std::string_view part) {
    constexpr int64_t max = std::numeric_limits<int64_t>::max();
    int64_t value = 0;
    for (char c : part) {
        if (c < '0' || c > '9') break;
        int digit = c - '0';
        if (value > (max - digit) / 10) return 0;
        value = value * 10 + digit;
    }
    return value;
}

} // namespace

std::vector<int64_t> versionParts(std::string_view text) {
    // Lower-casing matters only for that first "V": the digits and dots are ASCII.
    if (!text.empty() && (text[0] == 'v' || text[0] == 'V')) text.remove_prefix(1);
    text = trimWhiteSpace(text);
    std::vector<int64_t> parts;
    while (true) {
        size_t dot = text.find('.');
        parts.push_back(leadingNumber(text.substr(0, dot)));
        if (dot == std::string_view::npos) return parts;
        text.remove_prefix(dot + 1);
    }
}

bool isNewerVersion(std::string_view a, std::string_view b) {
    std::vector<int64_t> pa = versionParts(a);
    std::vector<int64_t> pb = versionParts(b);
    for (size_t i = 0; i < std::max(pa.size(), pb.size()); ++i) {
        int64_t x = i < pa.size() ? pa[i] : 0;
        int64_t y = i < pb.size() ? pb[i] : 0;
        if (x != y) return x > y;
    }
    return false;
}
