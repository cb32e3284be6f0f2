// The player lists and the on-demand queries that fill them.
#include "player_table.h"

#include <algorithm>
#include <mutex>
#include <thread>

#include "base/outside_text.h"
#include "base/state.h"
#include "catalogue.h"

namespace {

using Clock = std::chrono::steady_clock;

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

void runQuery(int64_t index, PlayerQueryFn query) {
    PlayerQueryResult result = query(servers[static_cast<size_t>(index)]);
    for (Player& p : result.Players) p.Name = cleanOutsideText(p.Name);
    sortPlayers(result.Players);
    {
        std::lock_guard guard(table().Lock);
        PlayerList& list = table().Lists[static_cast<size_t>(index)];
        list.State = result.Listed ? PlayerListState::Listed : PlayerListState::Unavailable;
        list.Players = std::move(result.Players);
        list.Fetched = Clock::now();
    }
    postUI(msgPlayersDone);
}

} // namespace

void sortPlayers(std::vector<Player>& players) {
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
        std::lock_guard guard(table().Lock);
        PlayerList& list = table().Lists[static_cast<size_t>(index)];
        const bool answered = list.State == PlayerListState::Listed ||
                              list.State == PlayerListState::Unavailable;
        if (list.State == PlayerListState::Loading ||
            (answered && now - list.Fetched < playerListFresh)) {
            return;
        }
        list.State = PlayerListState::Loading;
        list.Players.clear();
    }
    std::thread(runQuery, index, query).detach();
}

PlayerList copyPlayerList(int64_t index) {
    if (!valid(index)) return {};
    std::lock_guard guard(table().Lock);
    return table().Lists[static_cast<size_t>(index)];
}

void resetPlayerLists() {
    std::lock_guard guard(table().Lock);
    for (PlayerList& list : table().Lists) list = PlayerList{};
}
