// Cleaning text that a peer chose (see outside_text.h).
#include "outside_text.h"

#include <cstdint>

#include "utf16.h"
#include "white_space.h"

namespace {

struct Range {
    uint32_t First;
    uint32_t Last;
};

// Unicode 15's Default_Ignorable_Code_Point (DerivedCoreProperties.txt).
constexpr Range defaultIgnorables[] = {
    {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x061C, 0x061C},   {0x115F, 0x1160},
    {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x200B, 0x200F},   {0x202A, 0x202E},
    {0x2060, 0x206F},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
    {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFF8},   {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
    {0xE0000, 0xE0FFF},
};

// Unicode 15's Bidi_Control (PropList.txt).
constexpr Range bidiControls[] = {
    {0x061C, 0x061C}, {0x200E, 0x200F}, {0x202A, 0x202E}, {0x2066, 0x2069},
};

template <size_t N>
size_t inRangesAtStart(std::string_view text, const Range (&ranges)[N]) {
    Utf8Char c = decodeUtf8(text);
    if (!c.Valid) return 0;
    for (const Range& r : ranges) {
        if (c.CodePoint >= r.First && c.CodePoint <= r.Last) return c.Length;
    }
    return 0;
}

// Control characters and bidirectional controls removed; invalid UTF-8 replaced by U+FFFD (as
// drawing would show it anyway), so no removal can join stray bytes into a new character.
std::string withoutControls(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    while (!text.empty()) {
        size_t n = controlAtStart(text);
        if (n == 0) n = bidiControlAtStart(text);
        if (n > 0) {
            text.remove_prefix(n);
            continue;
        }
        Utf8Char c = decodeUtf8(text);
        kept.append(c.Valid ? text.substr(0, c.Length) : std::string_view("\xEF\xBF\xBD"));
        text.remove_prefix(c.Length);
    }
    return kept;
}

// At most maxBytes, never ending inside a character.
std::string_view cutAtCharacter(std::string_view text, size_t maxBytes) {
    size_t end = 0;
    while (end < text.size()) {
        size_t length = decodeUtf8(text.substr(end)).Length;
        if (end + length > maxBytes) break;
        end += length;
    }
    return text.substr(0, end);
}

bool hasVisible(std::string_view text) {
    while (!text.empty()) {
        size_t n = whiteSpaceAtStart(text);
        if (n == 0) n = defaultIgnorableAtStart(text);
        if (n == 0) return true;
        text.remove_prefix(n);
    }
    return false;
}

} // namespace

size_t bidiControlAtStart(std::string_view text) {
    return inRangesAtStart(text, bidiControls);
}

size_t defaultIgnorableAtStart(std::string_view text) {
    return inRangesAtStart(text, defaultIgnorables);
}

std::string cleanOutsideText(std::string_view text, size_t maxBytes) {
    static constexpr std::string_view nothingShown = "\xE2\x80\x94"; // "—"
    const std::string kept = withoutControls(text);
    // Trimmed again after the cut: a cut may end just after white space.
    std::string_view shown = trimWhiteSpace(cutAtCharacter(trimWhiteSpace(kept), maxBytes));
    if (!hasVisible(shown)) {
        return std::string(nothingShown);
    }
    return std::string(shown);
}
