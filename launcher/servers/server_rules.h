// A server's next map and time left as the window shows them: the state of asking and what of
// the rules (A2S_RULES) is shown. The table that fills it is rules_table.h.
#pragma once
#include <chrono>
#include <string>

enum class RulesState {
    NotAsked,
    Loading,     // a query runs
    Answered,    // the server sent its rules; NextMap and TimeLeft may still be empty
    Unavailable, // no answer (Counter-Strike 2 servers usually send none), or a broken reply
};

struct ServerRules {
    RulesState State = RulesState::NotAsked;
    std::string NextMap;  // cleaned, cut like a map name; empty when not known
    std::string TimeLeft; // "m:ss" as the server sent it at the answer; empty when not known
    std::chrono::steady_clock::time_point Fetched; // when the last query ended

    bool operator==(const ServerRules&) const = default;
};
