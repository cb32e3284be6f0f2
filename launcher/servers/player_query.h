// Asking one server for its player list (A2S_PLAYER), on demand only.
#pragma once
#include <vector>

#include "a2s_players.h"
#include "catalogue.h"

struct PlayerQueryResult {
    bool Listed = false; // false: no answer, or a broken, compressed or oversized one
    std::vector<Player> Players;

    bool operator==(const PlayerQueryResult&) const = default;
};

// One exchange over the same UDP path as the status query: the same connect step, and one
// deadline of 900 ms for the whole exchange, a challenge and every packet of a split reply
// included. Blocks for at most the connect limit plus the deadline; never fails otherwise.
PlayerQueryResult queryPlayers(const Server& server);
