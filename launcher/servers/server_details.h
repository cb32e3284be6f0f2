// A server's details as the player card shows them: the player list (A2S_PLAYER) and the next
// map and time left (A2S_RULES), asked for on demand only (the card is shown), never by the
// status refresh. The table that fills them is details_table.h.
#pragma once
#include <chrono>
#include <string>
#include <vector>

#include "a2s_players.h"

// An answer younger than this is shown again without asking the server.
inline constexpr std::chrono::seconds detailsFresh{10};

// Where asking for one part of the details stands.
enum class DetailState {
    NotAsked,
    Loading,     // its query runs
    Answered,    // the server sent it (the list may be empty, the rules may lack both keys)
    Unavailable, // no answer (Counter-Strike 2 servers usually send no rules), a broken reply
};

struct PlayerList {
    DetailState State = DetailState::NotAsked;
    // Highest score first, then the longest time connected; names cleaned as all outside text.
    std::vector<Player> Players;
    std::chrono::steady_clock::time_point Fetched; // when the last query ended

    bool operator==(const PlayerList&) const = default;
};

struct ServerRules {
    DetailState State = DetailState::NotAsked;
    std::string NextMap;  // cleaned, cut like a map name; empty when not known
    std::string TimeLeft; // "m:ss" as the server sent it at the answer; empty when not known
    std::chrono::steady_clock::time_point Fetched;

    bool operator==(const ServerRules&) const = default;
};

// One server's details: both parts, each asked for on its own query so that neither waits for
// the other.
struct ServerDetails {
    PlayerList Players;
    ServerRules Rules;

    bool operator==(const ServerDetails&) const = default;
};

// The order the card shows: score, highest first, then time connected, longest first.
void sortPlayers(std::vector<Player>& players);
