// Fuzz target: version texts as the label shows them, their parts and their order. The input
// is three texts, one a line.
#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "update/version.h"

namespace {

std::string_view withoutV(std::string_view text) {
    if (!text.empty() && (text[0] == 'v' || text[0] == 'V')) text.remove_prefix(1);
    return text;
}

std::string_view shownModel(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (controlAtStartModel(text.substr(i)) > 0) return withoutV(text.substr(0, i));
    }
    return withoutV(text);
}

// Each "."-separated part read by from_chars: its leading digits, 0 for none or too many.
std::vector<int64_t> partsModel(std::string_view text) {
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

bool newerModel(std::vector<int64_t> a, std::vector<int64_t> b) {
    size_t n = std::max(a.size(), b.size());
    a.resize(n, 0);
    b.resize(n, 0);
    return a > b;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string_view> v = splitInput(asText(data, size), '\n', 3);

    std::vector<std::vector<int64_t>> parts;
    for (std::string_view text : v) {
        std::string_view shown = shownVersion(text);
        require(shown == shownModel(text), "the label shows the text up to its first control, without a v");
        require(shown.find('\0') == std::string_view::npos, "no NUL reaches the label");
        parts.push_back(versionParts(text));
        require(parts.back() == partsModel(text), "each part is its leading digits, or 0");
        require(std::all_of(parts.back().begin(), parts.back().end(), [](int64_t p) { return p >= 0; }),
                "parts are never negative");
    }

    bool newer[3][3];
    for (size_t i = 0; i < 3; ++i) {
        for (size_t j = 0; j < 3; ++j) {
            newer[i][j] = isNewerVersion(v[i], v[j]);
            require(newer[i][j] == newerModel(parts[i], parts[j]), "versions compare part by part");
        }
        require(!newer[i][i], "no version is newer than itself");
    }
    std::string padded = std::string(v[0]) + ".0";
    require(!isNewerVersion(padded, v[0]) && !isNewerVersion(v[0], padded), "a trailing .0 changes nothing");
    for (size_t i = 0; i < 3; ++i) {
        for (size_t j = 0; j < 3; ++j) {
            require(!(newer[i][j] && newer[j][i]), "two versions are never each newer than the other");
            for (size_t k = 0; k < 3; ++k) {
                if (newer[i][j] && newer[j][k]) require(newer[i][k], "newer is transitive");
                if (!newer[i][j] && !newer[j][i]) {
                    require(newer[i][k] == newer[j][k] && newer[k][i] == newer[k][j],
                            "equal versions compare alike with any other");
                }
            }
        }
    }
    return 0;
}
