// Cleaning text that a peer chose (see outside_text.h).
#include "outside_text.h"

#include <cstdint>

#include "grapheme_break.h"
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

// Characters that draw as blank although Unicode gives them a glyph: a name made of them is as
// good as none.
constexpr Range blankLooking[] = {
    {0x2800, 0x2800},   // BRAILLE PATTERN BLANK
    {0x1D159, 0x1D159}, // MUSICAL SYMBOL NULL NOTEHEAD
};

// LINE SEPARATOR and PARAGRAPH SEPARATOR: line breaks inside a one-line text, like controls.
constexpr Range lineSeparators[] = {
    {0x2028, 0x2029},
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

// Control characters, bidirectional controls and line and paragraph separators removed; invalid
// UTF-8 replaced by U+FFFD (as drawing would show it anyway), so no removal can join stray bytes
// into a new character.
std::string withoutControls(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    while (!text.empty()) {
        size_t n = controlAtStart(text);
        if (n == 0) n = bidiControlAtStart(text);
        if (n == 0) n = inRangesAtStart(text, lineSeparators);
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

// At most maxBytes, never ending inside a character as the eye sees it (an extended grapheme
// cluster). Where not even the first cluster fits (a letter under dozens of accents), its
// whole characters that fit are kept instead, so that something of the text still shows.
std::string_view cutAtCluster(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    GraphemeWalk walk;
    size_t end = 0;
    for (size_t at = 0; at <= maxBytes;) {
        const Utf8Char c = decodeUtf8(text.substr(at));
        if (breaksBefore(walk, c.CodePoint)) end = at;
        at += c.Length;
    }
    return end > 0 ? text.substr(0, end) : cutAtCharacter(text, maxBytes);
}

} // namespace

size_t bidiControlAtStart(std::string_view text) {
    return inRangesAtStart(text, bidiControls);
}

size_t defaultIgnorableAtStart(std::string_view text) {
    return inRangesAtStart(text, defaultIgnorables);
}

bool looksBlank(std::string_view text) {
    while (!text.empty()) {
        size_t n = controlAtStart(text);
        if (n == 0) n = whiteSpaceAtStart(text);
        if (n == 0) n = defaultIgnorableAtStart(text);
        if (n == 0) n = inRangesAtStart(text, lineSeparators);
        if (n == 0) n = inRangesAtStart(text, blankLooking);
        if (n == 0) return false;
        text.remove_prefix(n);
    }
    return true;
}

std::string cleanOutsideText(std::string_view text, size_t maxBytes) {
    static constexpr std::string_view nothingShown = "\xE2\x80\x94"; // "—"
    const std::string kept = withoutControls(text);
    // Trimmed again after the cut: a cut may end just after white space.
    std::string_view shown = trimWhiteSpace(cutAtCluster(trimWhiteSpace(kept), maxBytes));
    if (looksBlank(shown)) {
        return std::string(nothingShown);
    }
    return std::string(shown);
}

std::string isolateOutsideText(std::string_view shown) {
    static constexpr std::string_view firstStrongIsolate = "\xE2\x81\xA8"; // U+2068
    static constexpr std::string_view popDirectionalIsolate = "\xE2\x81\xA9"; // U+2069
    std::string isolated;
    isolated.reserve(shown.size() + 6);
    isolated.append(firstStrongIsolate).append(shown).append(popDirectionalIsolate);
    return isolated;
}
