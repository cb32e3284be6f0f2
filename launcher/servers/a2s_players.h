// A2S_PLAYER: the request, the list reader and the reassembly of split replies. Pure functions
// over bytes, no sockets; the query is servers/player_query.cpp.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Protocol bytes, named as the protocol names them.
inline constexpr uint8_t a2sPlayerRequest = 0x55; // 'U'
inline constexpr uint8_t s2aPlayer = 0x44;        // 'D'
inline constexpr uint32_t splitHeader = 0xFFFFFFFE; // FE FF FF FF as read little-endian

// Hard limits on a split reply, so that a hostile server can grow neither memory nor time.
inline constexpr size_t maxSplitPackets = 16;
inline constexpr size_t maxSplitBytes = 64 * 1024;

// One player of a list, as the server sent it (the name not yet cleaned).
struct Player {
    std::string Name;
    int64_t Score = 0;
    int64_t Seconds = 0; // whole seconds connected; 0 for a negative or non-finite time

    bool operator==(const Player&) const = default;
};

// The 9-byte request: FF FF FF FF 55 and the challenge (FF FF FF FF before one is known).
std::vector<uint8_t> playerRequest(std::span<const uint8_t> challenge = {});

// A player list reply (FF FF FF FF 44, a count byte, then entries). The count is a hint only:
// entries are read until the data ends, and an entry cut short ends the list with what was
// read. OK false when the reply is no player list at all.
struct PlayerReply {
    bool OK = false;
    std::vector<Player> Players;
};
PlayerReply parsePlayers(std::span<const uint8_t> data);

// A split reply being put together, packet by packet. Packets may come in any order and more
// than once; the layout (Source or GoldSource) is told from their shape.
struct SplitReply {
    std::vector<std::vector<uint8_t>> Packets; // as received, duplicates left out
    size_t Bytes = 0;
};

enum class SplitState {
    Incomplete, // more packets are needed
    Complete,   // Joined holds the whole reply
    Failed,     // over the limits, or compressed, or packets that do not fit together
};

// Adds one datagram that starts with FE FF FF FF; Joined is set when the reply is complete.
SplitState addSplitPacket(SplitReply& reply, std::span<const uint8_t> datagram,
                          std::vector<uint8_t>& joined);
