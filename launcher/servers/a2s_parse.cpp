// A2S_INFO requests and reply readers: pure functions over bytes, no sockets.
#include "a2s.h"

#include "app/text.h"

#include <algorithm>
#include <array>

namespace {

constexpr size_t mapLimit = 24;                         // bytes, not characters


// FF FF FF FF 'T' "Source Engine Query" NUL: 25 bytes.
constexpr std::array<uint8_t, 25> firstRequest = [] {
    constexpr std::string_view payload = "Source Engine Query";
    std::array<uint8_t, 25> bytes{0xFF, 0xFF, 0xFF, 0xFF, a2sInfoRequest};
    for (size_t i = 0; i < payload.size(); ++i) {
        bytes[5 + i] = static_cast<uint8_t>(payload[i]);
    }
    return bytes; // the last byte stays 0
}();

bool hasInfoHeader(std::span<const uint8_t> data) {
    return data.size() >= 6 && data[0] == 0xFF && data[1] == 0xFF && data[2] == 0xFF && data[3] == 0xFF;
}

// Reads count strings from pos; the one at mapIndex is kept. Leaves pos after the last NUL.
bool readStrings(std::span<const uint8_t> data, size_t& pos, int count, int mapIndex, std::string& map) {
    for (int i = 0; i < count; ++i) {
        CString s = readCString(data, pos);
        if (!s.OK) {
            return false;
        }
        if (i == mapIndex) {
            map = std::move(s.Text);
        }
        pos = s.Next;
    }
    return true;
}

A2SInfo parseSource(std::span<const uint8_t> data) {
    size_t pos = 6; // byte 5 is the protocol version
    std::string map;
    // name, map, folder, game; then app id (2), players, max, bots
    if (!readStrings(data, pos, 4, 1, map) || data.size() < pos + 5) {
        return {};
    }
    return A2SInfo{cleanMap(map), data[pos + 2], data[pos + 3], true};
}

A2SInfo parseGoldSource(std::span<const uint8_t> data) {
    size_t pos = 5;
    std::string map;
    // address, name, map, folder, game; then players, max
    if (!readStrings(data, pos, 5, 2, map) || data.size() < pos + 2) {
        return {};
    }
    return A2SInfo{cleanMap(map), data[pos], data[pos + 1], true};
}

} // namespace

std::vector<uint8_t> infoRequest(std::span<const uint8_t> challenge) {
    std::vector<uint8_t> request(firstRequest.size() + challenge.size());
    std::copy(firstRequest.begin(), firstRequest.end(), request.begin());
    std::copy(challenge.begin(), challenge.end(), request.begin() + firstRequest.size());
    return request;
}

bool isChallenge(std::span<const uint8_t> datagram) {
    return datagram.size() >= 9 && datagram[4] == s2cChallenge;
}

CString readCString(std::span<const uint8_t> data, size_t start) {
    for (size_t p = start; p < data.size(); ++p) {
        if (data[p] == 0) {
            return CString{std::string(data.begin() + start, data.begin() + p), p + 1, true};
        }
    }
    return {};
}

A2SInfo parseA2S(std::span<const uint8_t> data) {
    if (!hasInfoHeader(data)) {
        return {};
    }
    switch (data[4]) {
    case s2aInfoSource: return parseSource(data);
    case s2aInfoGoldSrc: return parseGoldSource(data);
    default: return {};
    }
}

std::string cleanMap(std::string_view text) {
    std::string kept;
    for (char c : text) {
        if (c != '\0') {
            kept.push_back(c);
        }
    }
    std::string_view rest = trimWhiteSpace(kept);
    if (rest.empty()) {
        return std::string(offlineMap);
    }
    return std::string(rest.substr(0, mapLimit));
}
