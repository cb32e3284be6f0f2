// Fuzz target: UTF-8 → UTF-16 and back, against a decoder driven by Unicode's table of
// well-formed byte sequences. The input is read both as UTF-8 and as UTF-16 (little-endian).
#include <optional>
#include <string>

#include "base/utf16.h"
#include "fuzz_support.h"

namespace {

struct ByteRange {
    uint8_t Lo, Hi;
};

// The well-formed UTF-8 byte sequences (Unicode, table 3-7), one row per lead byte range.
struct SequenceRow {
    ByteRange Bytes[4];
    int Length;
};

constexpr SequenceRow wellFormed[] = {
    {{{0x00, 0x7F}}, 1},
    {{{0xC2, 0xDF}, {0x80, 0xBF}}, 2},
    {{{0xE0, 0xE0}, {0xA0, 0xBF}, {0x80, 0xBF}}, 3},
    {{{0xE1, 0xEC}, {0x80, 0xBF}, {0x80, 0xBF}}, 3},
    {{{0xED, 0xED}, {0x80, 0x9F}, {0x80, 0xBF}}, 3},
    {{{0xEE, 0xEF}, {0x80, 0xBF}, {0x80, 0xBF}}, 3},
    {{{0xF0, 0xF0}, {0x90, 0xBF}, {0x80, 0xBF}, {0x80, 0xBF}}, 4},
    {{{0xF1, 0xF3}, {0x80, 0xBF}, {0x80, 0xBF}, {0x80, 0xBF}}, 4},
    {{{0xF4, 0xF4}, {0x80, 0x8F}, {0x80, 0xBF}, {0x80, 0xBF}}, 4},
};

struct Decoded {
    std::u16string Units;
    bool WellFormed = true;
};

// Each well-formed sequence becomes its code point; each maximal subpart of one (or a byte that
// starts none) becomes one U+FFFD.
Decoded decodeModel(std::string_view text) {
    Decoded out;
    size_t i = 0;
    while (i < text.size()) {
        size_t matched = 0;
        int length = 1;
        for (const SequenceRow& row : wellFormed) {
            auto inRange = [&](size_t k) {
                auto b = static_cast<uint8_t>(text[i + k]);
                return b >= row.Bytes[k].Lo && b <= row.Bytes[k].Hi;
            };
            if (!inRange(0)) continue;
            length = row.Length;
            matched = 1;
            while (matched < size_t(length) && i + matched < text.size() && inRange(matched)) ++matched;
            break;
        }
        if (matched == size_t(length)) {
            char32_t cp = length == 1 ? uint8_t(text[i]) : uint8_t(text[i]) & (0x7F >> length);
            for (size_t k = 1; k < matched; ++k) cp = cp << 6 | (uint8_t(text[i + k]) & 0x3F);
            if (cp >= 0x10000) {
                out.Units += char16_t(0xD800 + ((cp - 0x10000) >> 10));
                out.Units += char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF));
            } else {
                out.Units += char16_t(cp);
            }
            i += matched;
        } else {
            out.Units += u'\uFFFD';
            out.WellFormed = false;
            i += matched == 0 ? 1 : matched;
        }
    }
    return out;
}

bool isHigh(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool isLow(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// Unpaired surrogates replaced by U+FFFD, as a UTF-8 text can only carry them.
std::u16string pairedModel(std::u16string_view units) {
    std::u16string out;
    for (size_t i = 0; i < units.size(); ++i) {
        if (isHigh(units[i]) && i + 1 < units.size() && isLow(units[i + 1])) {
            out += units[i];
            out += units[++i];
        } else {
            out += isHigh(units[i]) || isLow(units[i]) ? u'\uFFFD' : units[i];
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text = asText(data, size);
    std::optional<std::u16string> units = utf16(text);
    require(units.has_value() == (text.find('\0') == std::string_view::npos),
            "a text converts exactly when it holds no NUL");
    if (units) {
        Decoded model = decodeModel(text);
        // Every surrogate the model writes is paired, so the units are too: not claimed again.
        require(*units == model.Units, "UTF-8 decodes by the table, one U+FFFD per maximal subpart");
        std::string back = utf8(*units);
        if (model.WellFormed) require(back == text, "well-formed UTF-8 comes back unchanged");
        require(decodeModel(back).WellFormed, "utf8 writes well-formed UTF-8");
        require(utf16(back) == units, "a converted text converts back to itself");
    }

    std::u16string wide(size / 2, u'\0');
    for (size_t i = 0; i < wide.size(); ++i) wide[i] = char16_t(data[2 * i] | data[2 * i + 1] << 8);
    std::string narrow = utf8(wide);
    require(decodeModel(narrow).WellFormed, "utf8 writes well-formed UTF-8");
    if (wide.find(u'\0') == std::u16string::npos) {
        require(utf16(narrow) == pairedModel(wide), "UTF-16 comes back with only its lone surrogates replaced");
    }
    return 0;
}
