// queryPlayers: the shared detail exchange for A2S_PLAYER, and its reply read as a list.
#include "player_query.h"

#include "a2s_exchange.h"

PlayerQueryResult queryPlayers(const Server& server) {
    ExchangeResult exchanged = exchangeA2S(server, a2sPlayerRequest, s2aPlayer);
    if (exchanged.Outcome != ExchangeOutcome::Reply) return {};
    PlayerReply reply = parsePlayers(exchanged.Reply);
    return {reply.OK, std::move(reply.Players)};
}
