// A2S_PLAYER: the request and the list reader. Pure functions over bytes, no sockets; split
// replies are put together by servers/a2s_split.h, the query is servers/player_query.cpp.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Protocol bytes, named as the protocol names them.
inline constexpr uint8_t a2sPlayerRequest = 0x55; // 'U'
inline constexpr uint8_t s2aPlayer = 0x44;        // 'D'

// Bounds on what a list may keep: the protocol's count is one byte, so no real server lists
// more players; a longer name is cut by the outside-text rule before it is kept.
inline constexpr size_t maxListedPlayers = 255;
inline constexpr size_t playerNameLimit = 64; // bytes

// One player of a list, as the server sent it (the name not yet cleaned).
struct Player {
    std::string Name;
    int64_t Score = 0;
    int64_t Seconds = 0; // whole seconds connected; 0 for a negative or non-finite time

    bool operator==(const Player&) const = default;
};

// A player list reply (FF FF FF FF 44, a count byte, then entries). The count is a hint only:
// entries are read until the data ends or maxListedPlayers are read, and an entry cut short
// ends the list with what was read. OK false when the reply is no player list at all.
struct PlayerReply {
    bool OK = false;
    std::vector<Player> Players;
};
PlayerReply parsePlayers(std::span<const uint8_t> data);
