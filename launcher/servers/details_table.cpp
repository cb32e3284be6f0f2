// The details table and the on-demand queries that fill it.
#include "details_table.h"

#include <algorithm>

#include "base/diagnostics.h"
#include "base/outside_text.h"
#include "base/state.h"
#include "base/threads.h"

namespace {

using Clock = std::chrono::steady_clock;

bool valid(const DetailsTable& table, int64_t index) {
    return index >= 0 && static_cast<size_t>(index) < table.Entries.size();
}

// Whether a part's query may start: none runs, and its last answer (if it had one) is at least
// detailsFresh old. If so, the part is marked as loading.
bool startAsking(DetailState& state, Clock::time_point fetched, Clock::time_point now) {
    const bool answered = state == DetailState::Answered || state == DetailState::Unavailable;
    if (state == DetailState::Loading || (answered && now - fetched < detailsFresh)) return false;
    state = DetailState::Loading;
    return true;
}

DetailState answerState(bool answered) {
    return answered ? DetailState::Answered : DetailState::Unavailable;
}

// The one store: fill changes the server's record under the lock, then the window hears of it.
template <typename Fill>
void store(DetailsTable& table, int64_t index, Fill fill) {
    {
        std::lock_guard guard(table.Lock);
        fill(table.Entries[static_cast<size_t>(index)]);
    }
    postUI(msgDetailsDone);
}

void storePlayers(DetailsTable& table, int64_t index, PlayerQueryResult result) {
    for (Player& p : result.Players) p.Name = cleanOutsideText(p.Name, playerNameLimit);
    sortPlayers(result.Players);
    store(table, index, [&](ServerDetails& d) {
        d.Players = PlayerList{answerState(result.Listed), std::move(result.Players), Clock::now()};
    });
}

void storeRules(DetailsTable& table, int64_t index, RulesQueryResult result) {
    store(table, index, [&](ServerDetails& d) {
        d.Rules = ServerRules{answerState(result.Answered), std::move(result.Shown.NextMap),
                              std::move(result.Shown.TimeLeft), Clock::now()};
    });
}

std::string playersOutcome(const PlayerQueryResult& result) {
    if (!result.Listed) return "no list: no answer, or a broken, compressed or oversized reply";
    return std::to_string(result.Players.size()) + " players listed";
}

std::string rulesOutcome(const RulesQueryResult& result) {
    if (!result.Answered) return "no rules: no answer, or a broken, compressed or oversized reply";
    if (result.Shown.NextMap.empty() && result.Shown.TimeLeft.empty()) {
        return "rules answered, neither a next map nor a time left among them";
    }
    return "rules answered, next map \"" + result.Shown.NextMap + "\", time left \"" + result.Shown.TimeLeft + "\"";
}

void askPlayers(DetailsTable& table, int64_t index, const DetailQueries& queries) {
    const Server& server = servers[static_cast<size_t>(index)];
    auto run = [&table, index, query = queries.Players] {
        PlayerQueryResult result = query(servers[static_cast<size_t>(index)]);
        diagnose("players", serverLabel(servers[static_cast<size_t>(index)]) + ": " + playersOutcome(result));
        storePlayers(table, index, std::move(result));
    };
    // A thread that cannot start is no list: the card says so instead of loading for ever.
    if (!startThread("the player list of " + server.Name, run)) storePlayers(table, index, {});
}

void askRules(DetailsTable& table, int64_t index, const DetailQueries& queries) {
    const Server& server = servers[static_cast<size_t>(index)];
    auto run = [&table, index, query = queries.Rules] {
        RulesQueryResult result = query(servers[static_cast<size_t>(index)]);
        diagnose("rules", serverLabel(servers[static_cast<size_t>(index)]) + ": " + rulesOutcome(result));
        storeRules(table, index, std::move(result));
    };
    if (!startThread("the rules of " + server.Name, run)) storeRules(table, index, {});
}

} // namespace

void sortPlayers(std::vector<Player>& players) {
    std::stable_sort(players.begin(), players.end(), [](const Player& a, const Player& b) {
        return a.Score != b.Score ? a.Score > b.Score : a.Seconds > b.Seconds;
    });
}

// Made at its first use (the catalogue it is sized by is ready then), never destroyed: a query
// thread may still store its result while the process exits.
DetailsTable& detailsTable() {
    static DetailsTable& made = *new DetailsTable;
    return made;
}

void requestDetails(int64_t index) {
    requestDetails(detailsTable(), index, DetailQueries{}, Clock::now());
}

void requestDetails(DetailsTable& table, int64_t index, const DetailQueries& queries, Clock::time_point now) {
    if (!valid(table, index)) return;
    bool players = false;
    bool rules = false;
    {
        std::lock_guard guard(table.Lock);
        ServerDetails& d = table.Entries[static_cast<size_t>(index)];
        players = startAsking(d.Players.State, d.Players.Fetched, now);
        if (players) d.Players.Players.clear();
        rules = startAsking(d.Rules.State, d.Rules.Fetched, now);
        // An old time left is not shown while the rules are asked for again.
        if (rules) d.Rules = ServerRules{DetailState::Loading, {}, {}, d.Rules.Fetched};
    }
    // Both at once, each on its own: neither waits for the other.
    if (players) askPlayers(table, index, queries);
    if (rules) askRules(table, index, queries);
}

ServerDetails copyDetails(int64_t index) {
    return copyDetails(detailsTable(), index);
}

ServerDetails copyDetails(DetailsTable& table, int64_t index) {
    if (!valid(table, index)) return {};
    std::lock_guard guard(table.Lock);
    return table.Entries[static_cast<size_t>(index)];
}
