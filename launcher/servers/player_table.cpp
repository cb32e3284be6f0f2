// The player lists and the on-demand queries that fill them.
#include "player_table.h"

#include <algorithm>
#include <mutex>

#include "base/diagnostics.h"
#include "base/outside_text.h"
#include "base/state.h"
#include "base/threads.h"
#include "catalogue.h"

namespace {

using Clock = std::chrono::steady_clock;

// One lock covers every list, and it is held only while an entry is read or changed, never while a
// server is being asked. Lists[i] belongs to servers[i]; the vector keeps its size, so a position
// that passed valid() stays good.
struct PlayerTable {
    std::mutex Lock;
    std::vector<PlayerList> Lists = std::vector<PlayerList>(servers.size());
};

// Made at its first use (the catalogue it is sized by is ready then, whatever the order of
// static initialisation), never destroyed: a query thread may still store its result while the
// process exits.
PlayerTable& table() {
    static PlayerTable& made = *new PlayerTable;
    return made;
}

bool valid(int64_t index) {
    return index >= 0 && static_cast<size_t>(index) < servers.size();
}

// Ends the Loading state that requestPlayers set, with or without a list. Runs on the query's
// thread, or on the caller's when that thread could not start.
void store(int64_t index, PlayerQueryResult result) {
    {
        std::lock_guard guard(table().Lock);
        PlayerList& list = table().Lists[static_cast<size_t>(index)];
        list.State = result.Listed ? PlayerListState::Listed : PlayerListState::Unavailable;
        list.Players = std::move(result.Players);
        list.Fetched = Clock::now();
    }
    // Posted with the lock released and the entry complete, so a handler that calls copyPlayerList
    // finds the new list.
    postUI(msgPlayersDone);
}

void runQuery(int64_t index, PlayerQueryFn query) {
    const Server& server = servers[static_cast<size_t>(index)];
    PlayerQueryResult result = query(server);
    diagnose("players", server.Name + " (" + server.IP + ":" + std::to_string(server.Port) + "): " +
                            (result.Listed ? std::to_string(result.Players.size()) + " players listed"
                                           : "no list: no answer, or a broken, compressed or oversized reply"));
    for (Player& p : result.Players) p.Name = cleanOutsideText(p.Name, playerNameLimit);
    sortPlayers(result.Players);
    store(index, std::move(result));
}

} // namespace

void sortPlayers(std::vector<Player>& players) {
    // Stable, so players equal in both keep the order of the reply. Scores and seconds 5/100,
    // 9/20, 5/300 become 9/20, 5/300, 5/100.
    std::stable_sort(players.begin(), players.end(), [](const Player& a, const Player& b) {
        return a.Score != b.Score ? a.Score > b.Score : a.Seconds > b.Seconds;
    });
}

void requestPlayers(int64_t index) {
    requestPlayers(index, queryPlayers, Clock::now());
}

void requestPlayers(int64_t index, PlayerQueryFn query, Clock::time_point now) {
    if (!valid(index)) return;
    {
        // The check and the switch to Loading share one hold of the lock; apart, two calls could
        // both pass and start two queries.
        std::lock_guard guard(table().Lock);
        PlayerList& list = table().Lists[static_cast<size_t>(index)];
        // A failed query counts as answered too, so a silent server is not asked again at every
        // request: refused 9 s after Fetched, asked at 10 s.
        const bool answered = list.State == PlayerListState::Listed ||
                              list.State == PlayerListState::Unavailable;
        if (!askForDetails(list.State == PlayerListState::Loading, answered, list.Fetched, now)) {
            return;
        }
        list.State = PlayerListState::Loading;
        list.Players.clear();
    }
    // Started outside the block above: on failure store takes the same lock, which a thread cannot
    // take twice.
    if (!startThread("the player list of " + servers[static_cast<size_t>(index)].Name,
                     [index, query] { runQuery(index, query); })) {
        store(index, PlayerQueryResult{}); // no list: the card says so instead of loading for ever
    }
}

PlayerList copyPlayerList(int64_t index) {
    // A position outside the catalogue reads as NotAsked with no players.
    if (!valid(index)) return {};
    std::lock_guard guard(table().Lock);
    return table().Lists[static_cast<size_t>(index)];
}

void resetPlayerLists() {
    std::lock_guard guard(table().Lock);
    for (PlayerList& list : table().Lists) list = PlayerList{};
}
