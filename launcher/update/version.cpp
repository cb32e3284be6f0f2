// Version texts as the manifest and appVersion write them.
#include "version.h"

#include "base/outside_text.h"
#include "base/white_space.h"

#include <algorithm>
#include <limits>

namespace {

int64_t leadingNumber(std::string_view part) {
    constexpr int64_t max = std::numeric_limits<int64_t>::max();
    int64_t value = 0;
    for (char c : part) {
        if (c < '0' || c > '9') break;
        int digit = c - '0';
        // Tested before multiplying, since signed overflow is undefined. With value
        // 922337203685477580 a next digit of 7 just reaches the maximum and passes; an 8 lowers
        // the bound to 922337203685477579, so the whole part counts as 0.
        if (value > (max - digit) / 10) return 0;
        value = value * 10 + digit;
    }
    return value;
}

} // namespace

std::string_view shownVersion(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (controlAtStart(text.substr(i)) > 0) {
            text = text.substr(0, i);
            break;
        }
    }
    if (!text.empty() && (text[0] == 'v' || text[0] == 'V')) text.remove_prefix(1);
    return text;
}

std::string keptVersion(std::string_view text) {
    std::string kept;
    // The prefix stays outside the byte limit, and shownVersion strips just one: "vv1" is kept as
    // "vv1" and still shows as "v1".
    if (!text.empty() && (text[0] == 'v' || text[0] == 'V')) kept = text[0];
    kept += cleanOutsideText(shownVersion(text), maxVersionLabelBytes);
    return kept;
}

std::vector<int64_t> versionParts(std::string_view text) {
    // Lower-casing matters only for that first "V": the digits and dots are ASCII.
    if (!text.empty() && (text[0] == 'v' || text[0] == 'V')) text.remove_prefix(1);
    text = trimWhiteSpace(text);
    std::vector<int64_t> parts;
    while (true) {
        size_t dot = text.find('.');
        // With no dot left, substr takes the rest, so the last part is pushed before the return.
        // Empty text gives {0}, "1." gives {1, 0}, and "1.8-beta.2" gives {1, 8, 2}.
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
        // The first differing part decides, as a number: "1.10" is newer than "1.9".
        if (x != y) return x > y;
    }
    return false;
}
