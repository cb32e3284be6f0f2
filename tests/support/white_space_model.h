// Unicode's White_Space characters written out as UTF-8: the list the launcher's own
// white-space code is checked against by the host tests and the fuzz targets, sharing none of it.
#pragma once
#include <string_view>
#include <vector>

inline const std::vector<std::string_view>& whiteSpaceModel() {
    static const std::vector<std::string_view> spaces = {
        "\t", "\n", "\v", "\f", "\r", " ", "\xC2\x85", "\xC2\xA0", "\xE1\x9A\x80",
        "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84",
        "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89",
        "\xE2\x80\x8A", "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F",
        "\xE3\x80\x80"};
    return spaces;
}
