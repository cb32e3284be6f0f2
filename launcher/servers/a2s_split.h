// Split replies: a reply too long for one datagram comes in packets behind FE FF FF FF. One
// reassembly for every reply kind (player lists, rules); pure functions over bytes, no sockets.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

inline constexpr uint32_t splitHeader = 0xFFFFFFFE; // FE FF FF FF as read little-endian

// Hard limits on a split reply, so that a hostile server can grow neither memory nor time.
inline constexpr size_t maxSplitPackets = 16;
inline constexpr size_t maxSplitBytes = 64 * 1024;

// A split reply being put together, packet by packet. Packets may come in any order and more
// than once; the layout (Source or GoldSource) is told from their shape.
struct SplitReply {
    uint8_t Kind = 0; // the reply kind asked for: the joined reply must start FF FF FF FF Kind
    std::vector<std::vector<uint8_t>> Packets; // as received, duplicates left out
    size_t Bytes = 0;
};

enum class SplitState {
    Incomplete, // more packets are needed
    Complete,   // joined holds the whole reply
    Failed,     // over the limits, or compressed, or packets that do not fit together
};

// Adds one datagram that starts with FE FF FF FF; joined is set when the reply is complete.
SplitState addSplitPacket(SplitReply& reply, std::span<const uint8_t> datagram,
                          std::vector<uint8_t>& joined);
