// One exchange with one server for one of its details (A2S_PLAYER, A2S_RULES): the request, at
// most one challenge, and the reply whole or split. Both detail queries use it, so the
// challenge, the deadline and the split limits are decided here once.
#pragma once
#include <cstdint>
#include <vector>

#include "catalogue.h"

// How an exchange ended; each way out but Reply means the detail is unavailable.
enum class ExchangeOutcome {
    Reply,        // Reply holds the whole reply of the kind asked for (not yet read)
    NoConnect,    // the connect step failed
    SendFailed,   // a request could not be sent
    NoAnswer,     // the deadline passed, or a receive failed, before a whole reply came
    SplitFailed,  // a split reply over the limits, compressed, or of packets that do not fit
    Unexpected,   // a datagram that is neither that reply, nor a first challenge, nor a packet
};

struct ExchangeResult {
    ExchangeOutcome Outcome = ExchangeOutcome::NoAnswer;
    std::vector<uint8_t> Reply; // starts FF FF FF FF replyKind when Outcome is Reply

    bool operator==(const ExchangeResult&) const = default;
};

// Sends the request kind (with the challenge FF FF FF FF) and waits for a reply of replyKind:
// a challenge is answered once, split packets are put together (a2s_split.h). The connect
// step as the status query's, then one deadline of 900 ms for everything after it; never
// blocks longer, never fails otherwise.
ExchangeResult exchangeA2S(const Server& server, uint8_t requestKind, uint8_t replyKind);
