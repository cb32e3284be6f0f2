// Shared by the fuzz targets: a broken invariant stops the run like a crash, and one input
// can be read as several texts.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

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

// Unicode's White_Space characters and the Cc controls, written out as UTF-8: a model that
// the launcher's own white-space code is checked against, so it shares none of it.
inline const std::vector<std::string_view>& whiteSpaceModel() {
    static const std::vector<std::string_view> spaces = {
        "\t", "\n", "\v", "\f", "\r", " ", "\xC2\x85", "\xC2\xA0", "\xE1\x9A\x80",
        "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84",
        "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89",
        "\xE2\x80\x8A", "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F",
        "\xE3\x80\x80"};
    return spaces;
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
