// Byte fixtures for the readers of outside data: datagrams built piece by piece.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<uint8_t>;

// What a reader shows for a text that holds nothing to see.
inline const std::string dash = "\xE2\x80\x94";

inline Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline Bytes raw(std::initializer_list<int> values) {
    Bytes out;
    for (int v : values) out.push_back(static_cast<uint8_t>(v));
    return out;
}

inline Bytes text(std::string_view s) { return Bytes(s.begin(), s.end()); }

// A little-endian 32-bit field.
inline Bytes le32(uint32_t v) {
    return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
}

// A NUL-terminated string as the A2S replies carry them.
inline Bytes str(std::string_view s) { return text(s) + raw({0}); }
