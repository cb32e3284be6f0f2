// A server's player list as the window shows it: its state and the players, in order.
#pragma once
#include <chrono>
#include <vector>

#include "a2s_players.h"

enum class PlayerListState {
    NotAsked,
    Loading,     // a query runs
    Listed,      // Players holds the list (it may be empty)
    Unavailable, // no answer, or a broken or compressed reply
};

struct PlayerList {
    PlayerListState State = PlayerListState::NotAsked;
    // Highest score first, then the longest time connected; names cleaned as all outside text.
    std::vector<Player> Players;
    std::chrono::steady_clock::time_point Fetched; // when the last query ended

    bool operator==(const PlayerList&) const = default;
};

// The order the card shows: score, highest first, then time connected, longest first.
void sortPlayers(std::vector<Player>& players);
