// queryRules: the shared detail exchange for A2S_RULES, and the two rules that are shown.
#include "rules_query.h"

#include "a2s_exchange.h"

RulesQueryResult queryRules(const Server& server) {
    ExchangeResult exchanged = exchangeA2S(server, a2sRulesRequest, s2aRules);
    if (exchanged.Outcome != ExchangeOutcome::Reply) return {};
    const RulesReply reply = parseRules(exchanged.Reply);
    if (!reply.OK) return {};
    return {true, shownRules(reply.Rules)};
}
