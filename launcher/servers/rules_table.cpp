// The rules table and the on-demand queries that fill it.
#include "rules_table.h"

#include <mutex>
#include <string>
#include <vector>

#include "base/diagnostics.h"
#include "base/state.h"
#include "base/threads.h"
#include "catalogue.h"

namespace {

using Clock = std::chrono::steady_clock;

// A lock of its own, apart from the player lists': neither query ever waits for the other.
struct RulesTable {
    std::mutex Lock;
    // Entries[i] belongs to servers[i]; sized once and never resized, so an index checked by
    // validServer stays good.
    std::vector<ServerRules> Entries = std::vector<ServerRules>(servers.size());
};

// Made at its first use and never destroyed, as the player table is (player_table.cpp).
RulesTable& rulesTable() {
    static RulesTable& made = *new RulesTable;
    return made;
}

bool validServer(int64_t index) {
    return index >= 0 && static_cast<size_t>(index) < servers.size();
}

// The one way out of Loading: called by the query's thread when it ends, or by requestRules when
// no thread could start. Fetched is set in both cases, so the freshness limit runs from the end of
// the attempt.
void storeRules(int64_t index, RulesQueryResult result) {
    {
        std::lock_guard guard(rulesTable().Lock);
        ServerRules& rules = rulesTable().Entries[static_cast<size_t>(index)];
        rules.State = result.Answered ? RulesState::Answered : RulesState::Unavailable;
        rules.NextMap = std::move(result.Shown.NextMap);
        rules.TimeLeft = std::move(result.Shown.TimeLeft);
        rules.Fetched = Clock::now();
    }
    // The inner block has released the lock by now, so a handler of the message can copy the entry
    // without waiting for this thread.
    postUI(msgRulesDone);
}

std::string rulesOutcome(const RulesQueryResult& result) {
    if (!result.Answered) return "no rules: no answer, or a broken, compressed or oversized reply";
    // Answered with both texts empty is still an answer, told apart here from no reply; if only
    // one is empty, the line below shows it as "".
    if (result.Shown.NextMap.empty() && result.Shown.TimeLeft.empty()) {
        return "rules answered, neither a next map nor a time left among them";
    }
    return "rules answered, next map \"" + result.Shown.NextMap + "\", time left \"" + result.Shown.TimeLeft + "\"";
}

void runRulesQuery(int64_t index, RulesQueryFn query) {
    const Server& server = servers[static_cast<size_t>(index)];
    RulesQueryResult result = query(server);
    // The line is built before the result is moved from below, as its texts may be gone
    // afterwards.
    diagnose("rules", server.Name + " (" + server.IP + ":" + std::to_string(server.Port) + "): " + rulesOutcome(result));
    storeRules(index, std::move(result));
}

} // namespace

void requestRules(int64_t index) {
    requestRules(index, queryRules, Clock::now());
}

void requestRules(int64_t index, RulesQueryFn query, Clock::time_point now) {
    if (!validServer(index)) return;
    {
        // Held from the check through the switch to Loading, so that two requests for one server
        // cannot both start a query.
        std::lock_guard guard(rulesTable().Lock);
        ServerRules& rules = rulesTable().Entries[static_cast<size_t>(index)];
        const bool answered = rules.State == RulesState::Answered ||
                              rules.State == RulesState::Unavailable;
        // With an answer fetched at 100 s, a request at 109 s is dropped and one at 110 s goes on.
        // Unavailable waits as long; NotAsked goes on at once, whatever Fetched holds.
        if (!askForDetails(rules.State == RulesState::Loading, answered, rules.Fetched, now)) {
            return;
        }
        // The old texts are cleared, so nothing outdated shows while loading. Fetched is carried
        // over, as it tells when the last query ended and this one has not.
        rules = ServerRules{RulesState::Loading, {}, {}, rules.Fetched};
    }
    // The lock must be free here: storeRules takes it again on the failure path and would
    // otherwise deadlock.
    if (!startThread("the rules of " + servers[static_cast<size_t>(index)].Name,
                     [index, query] { runRulesQuery(index, query); })) {
        storeRules(index, RulesQueryResult{}); // no rules line instead of one loading for ever
    }
}

ServerRules copyServerRules(int64_t index) {
    if (!validServer(index)) return {};
    std::lock_guard guard(rulesTable().Lock);
    return rulesTable().Entries[static_cast<size_t>(index)];
}

void resetServerRules() {
    std::lock_guard guard(rulesTable().Lock);
    // Back to NotAsked, so the next request is not held off by an earlier answer's age.
    for (ServerRules& rules : rulesTable().Entries) rules = ServerRules{};
}
