// Asking one server for its rules (A2S_RULES), on demand only.
#pragma once
#include "a2s_rules.h"
#include "catalogue.h"

struct RulesQueryResult {
    bool Answered = false; // false: no answer, or a broken, compressed or oversized one
    ShownRules Shown;      // what of the rules is shown; may be empty although answered

    bool operator==(const RulesQueryResult&) const = default;
};

// The shared detail exchange (a2s_exchange.h): the connect step, then one deadline of 900 ms
// for the challenge and every packet. Blocks for at most that; never fails otherwise.
RulesQueryResult queryRules(const Server& server);
