// Each server's player list, asked for on demand only (never by the status refresh): one query
// in flight per server at a time, and a list younger than playerListFresh shown again without a
// new query.
#pragma once
#include <chrono>
#include <cstdint>
#include <vector>

#include "player_list.h"
#include "player_query.h"
#include "server_details.h"

inline constexpr std::chrono::seconds playerListFresh = detailsFresh;

// UI thread: asks the server at catalogue position index for its list, on a thread of its own,
// unless a query for it runs or its list is younger than playerListFresh; the result is stored
// and msgPlayersDone posted. query and now are the tests' (queryPlayers and the clock otherwise).
using PlayerQueryFn = PlayerQueryResult (*)(const Server& server);
void requestPlayers(int64_t index);
void requestPlayers(int64_t index, PlayerQueryFn query, std::chrono::steady_clock::time_point now);

// A copy of one server's list, taken under the table's lock.
PlayerList copyPlayerList(int64_t index);

// Tests: every list back to NotAsked (no query may be running).
void resetPlayerLists();
