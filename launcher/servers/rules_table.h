// Each server's next map and time left (A2S_RULES), asked for on demand only, as the player
// lists are (player_table.h) and independently of them: one rules query in flight per server,
// and an answer younger than detailsFresh shown again without a new query.
#pragma once
#include <chrono>
#include <cstdint>

#include "rules_query.h"
#include "server_details.h"
#include "server_rules.h"

// UI thread, when the card is shown: asks the server at catalogue position index for its
// rules, on a thread of its own, unless a rules query for it runs or its answer is younger
// than detailsFresh; the result is stored and msgRulesDone posted. query and now are the
// tests' (queryRules and the clock otherwise).
using RulesQueryFn = RulesQueryResult (*)(const Server& server);
void requestRules(int64_t index);
void requestRules(int64_t index, RulesQueryFn query, std::chrono::steady_clock::time_point now);

// A copy of one server's rules, taken under the table's lock (for the View).
ServerRules copyServerRules(int64_t index);

// Tests: every server back to NotAsked (no query may be running).
void resetServerRules();
