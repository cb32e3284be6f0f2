// Shared by the fuzz targets: a broken invariant stops the run like a crash, and one input
// can be read as several texts.
#pragma once
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "../support/white_space_model.h"

// A promise of the code did not hold: say which, then abort so that libFuzzer keeps the input.
inline void require(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "broken invariant: %s\n", promise);
    std::abort();
}

inline std::string_view asText(const uint8_t* data, size_t size) {
    return std::string_view(reinterpret_cast<const char*>(data), size);
}

// The texts between separator bytes, at least count of them (missing ones are empty); what
// lies past the last wanted separator stays in the last text.
inline std::vector<std::string_view> splitInput(std::string_view input, char separator, size_t count) {
    std::vector<std::string_view> texts;
    while (texts.size() + 1 < count) {
        size_t at = input.find(separator);
        if (at == std::string_view::npos) break;
        texts.push_back(input.substr(0, at));
        input.remove_prefix(at + 1);
    }
    texts.push_back(input);
    texts.resize(count);
    return texts;
}

inline size_t spaceAtStartModel(std::string_view text) {
    for (std::string_view s : whiteSpaceModel()) {
        if (text.starts_with(s)) return s.size();
    }
    return 0;
}

inline size_t spaceAtEndModel(std::string_view text) {
    for (std::string_view s : whiteSpaceModel()) {
        if (text.ends_with(s)) return s.size();
    }
    return 0;
}

inline std::string_view trimModel(std::string_view text) {
    while (size_t n = spaceAtStartModel(text)) text.remove_prefix(n);
    while (size_t n = spaceAtEndModel(text)) text.remove_suffix(n);
    return text;
}

// U+0000-U+001F, U+007F and U+0080-U+009F (C2 80 to C2 9F) at the start of text.
inline size_t controlAtStartModel(std::string_view text) {
    if (text.empty()) return 0;
    auto first = static_cast<uint8_t>(text[0]);
    if (first < 0x20 || first == 0x7F) return 1;
    if (first == 0xC2 && text.size() >= 2 && static_cast<uint8_t>(text[1]) >= 0x80 &&
        static_cast<uint8_t>(text[1]) <= 0x9F) {
        return 2;
    }
    return 0;
}

inline bool holdsControlModel(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (controlAtStartModel(text.substr(i)) > 0) return true;
    }
    return false;
}

// Whether text is well-formed UTF-8 (shortest forms, no surrogates, at most U+10FFFF), written
// from the encoding's table, not from the launcher's decoder.
inline bool validUtf8Model(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        auto b = [&](size_t k) { return static_cast<uint8_t>(text[i + k]); };
        uint8_t lead = b(0);
        size_t n = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                 : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
        if (n == 0 || i + n > text.size()) return false;
        for (size_t k = 1; k < n; ++k) {
            if ((b(k) & 0xC0) != 0x80) return false;
        }
        if ((lead == 0xE0 && b(1) < 0xA0) || (lead == 0xED && b(1) > 0x9F) ||
            (lead == 0xF0 && b(1) < 0x90) || (lead == 0xF4 && b(1) > 0x8F)) {
            return false;
        }
        i += n;
    }
    return true;
}

// Unicode's Bidi_Control characters as UTF-8: U+061C, U+200E, U+200F, U+202A-U+202E,
// U+2066-U+2069.
inline bool holdsBidiControlModel(std::string_view text) {
    static const std::string_view controls[] = {
        "\xD8\x9C",     "\xE2\x80\x8E", "\xE2\x80\x8F", "\xE2\x80\xAA", "\xE2\x80\xAB",
        "\xE2\x80\xAC", "\xE2\x80\xAD", "\xE2\x80\xAE", "\xE2\x81\xA6", "\xE2\x81\xA7",
        "\xE2\x81\xA8", "\xE2\x81\xA9"};
    for (std::string_view c : controls) {
        if (text.find(c) != std::string_view::npos) return true;
    }
    return false;
}

// U+2028 LINE SEPARATOR and U+2029 PARAGRAPH SEPARATOR as UTF-8.
inline bool holdsLineSeparatorModel(std::string_view text) {
    return text.find("\xE2\x80\xA8") != std::string_view::npos ||
           text.find("\xE2\x80\xA9") != std::string_view::npos;
}

// The version rules written out independently of update/version.cpp: one leading v or V
// dropped, then the label up to the first control; parts read from the trimmed text.
inline std::string_view withoutV(std::string_view text) {
    if (!text.empty() && (text[0] == 'v' || text[0] == 'V')) text.remove_prefix(1);
    return text;
}

inline std::string_view shownModel(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (controlAtStartModel(text.substr(i)) > 0) return withoutV(text.substr(0, i));
    }
    return withoutV(text);
}

// Each "."-separated part read by from_chars: its leading digits, 0 for none or too many.
inline std::vector<int64_t> partsModel(std::string_view text) {
    text = trimModel(withoutV(text));
    std::vector<int64_t> parts;
    size_t start = 0;
    while (true) {
        size_t dot = std::min(text.find('.', start), text.size());
        int64_t value = 0;
        bool digit = start < dot && text[start] >= '0' && text[start] <= '9'; // no sign
        if (digit && std::from_chars(text.data() + start, text.data() + dot, value).ec != std::errc{}) {
            value = 0;
        }
        parts.push_back(value);
        if (dot == text.size()) return parts;
        start = dot + 1;
    }
}

inline bool newerModel(std::vector<int64_t> a, std::vector<int64_t> b) {
    size_t n = std::max(a.size(), b.size());
    a.resize(n, 0);
    b.resize(n, 0);
    return a > b;
}
