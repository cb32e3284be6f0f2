// A2S_INFO requests and reply readers: pure functions over bytes, no sockets.
#include "a2s.h"

#include "base/byte_reader.h"
#include "base/outside_text.h"

#include <algorithm>
#include <array>

namespace {

constexpr size_t mapLimit = 24; // bytes, not characters

// FF FF FF FF 'T' "Source Engine Query" NUL: 25 bytes.
constexpr std::array<uint8_t, 25> firstRequest = [] {
    constexpr std::string_view payload = "Source Engine Query";
    std::array<uint8_t, 25> bytes{0xFF, 0xFF, 0xFF, 0xFF, a2sInfoRequest};
    for (size_t i = 0; i < payload.size(); ++i) {
        bytes[5 + i] = static_cast<uint8_t>(payload[i]);
    }
    return bytes; // the last byte stays 0
}();

// Reads count strings; the one at mapIndex is kept.
std::string readStrings(ByteReader& reader, int count, int mapIndex) {
    std::string map;
    for (int i = 0; i < count; ++i) {
        std::string text = readCString(reader);
        if (i == mapIndex) map = std::move(text);
    }
    return map;
}

A2SInfo parseSource(std::span<const uint8_t> data) {
    ByteReader reader = readerAt(data, 6); // byte 5 is the protocol version
    std::string map = readStrings(reader, 4, 1); // name, map, folder, game
    skipBytes(reader, 2);                        // app id
    int64_t players = readU8(reader);
    int64_t max = readU8(reader);
    skipBytes(reader, 1); // bots: not used, but a reply must hold it
    if (!reader.OK) return {};
    return A2SInfo{cleanMap(map), players, max, true};
}

A2SInfo parseGoldSource(std::span<const uint8_t> data) {
    ByteReader reader = readerAt(data, 5);
    std::string map = readStrings(reader, 5, 2); // address, name, map, folder, game
    int64_t players = readU8(reader);
    int64_t max = readU8(reader);
    if (!reader.OK) return {};
    return A2SInfo{cleanMap(map), players, max, true};
}

} // namespace

std::vector<uint8_t> infoRequest(std::span<const uint8_t> challenge) {
    std::vector<uint8_t> request(firstRequest.size() + challenge.size());
    std::copy(firstRequest.begin(), firstRequest.end(), request.begin());
    std::copy(challenge.begin(), challenge.end(), request.begin() + firstRequest.size());
    return request;
}

std::vector<uint8_t> detailRequest(uint8_t kind, std::span<const uint8_t> challenge) {
    std::vector<uint8_t> request(9, 0xFF);
    request[4] = kind;
    if (challenge.size() == 4) std::copy(challenge.begin(), challenge.end(), request.begin() + 5);
    return request;
}

ByteReader detailReplyBody(std::span<const uint8_t> data, uint8_t kind, size_t countBytes) {
    ByteReader reader = readerAt(data, 0);
    const uint32_t prefix = readU32(reader);
    const uint8_t replyKind = readU8(reader);
    skipBytes(reader, countBytes);
    if (prefix != 0xFFFFFFFF || replyKind != kind) reader.OK = false;
    return reader;
}

bool isChallenge(std::span<const uint8_t> datagram) {
    ByteReader reader = readerAt(datagram, 0);
    const uint32_t prefix = readU32(reader);
    const uint8_t kind = readU8(reader);
    skipBytes(reader, 4);
    return reader.OK && prefix == 0xFFFFFFFF && kind == s2cChallenge;
}

A2SInfo parseA2S(std::span<const uint8_t> data) {
    // Four 0xFF, the reply kind, and at least one byte after it.
    ByteReader header = readerAt(data, 0);
    uint32_t prefix = readU32(header);
    uint8_t kind = readU8(header);
    skipBytes(header, 1);
    if (!header.OK || prefix != 0xFFFFFFFF) return {};
    switch (kind) {
    case s2aInfoSource: return parseSource(data);
    case s2aInfoGoldSrc: return parseGoldSource(data);
    default: return {};
    }
}

std::string cleanMap(std::string_view text) {
    return cleanOutsideText(text, mapLimit);
}
