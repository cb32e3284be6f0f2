// A2S_RULES: a server's public settings, read for the two the player card shows (the next map
// and the time left). Pure functions over bytes, no sockets; the query is servers/rules_query.cpp.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Protocol bytes, named as the protocol names them.
inline constexpr uint8_t a2sRulesRequest = 0x56; // 'V'
inline constexpr uint8_t s2aRules = 0x45;        // 'E'

// One setting as the server sent it: views into the reply's bytes, valid while they are.
struct Rule {
    std::string_view Name;
    std::string_view Value;

    bool operator==(const Rule&) const = default;
};

// A rules reply (FF FF FF FF 45, a count as int16, then name and value pairs, each a NUL-ended
// string). The count is a hint only: pairs are read until the data ends, and a pair cut short
// ends the list with what was read. OK false when the reply is no rules list at all.
struct RulesReply {
    bool OK = false;
    std::vector<Rule> Rules;
};
RulesReply parseRules(std::span<const uint8_t> data);

// What is kept of the rules: the next map (the first of amx_nextmap, sm_nextmap, nextlevel
// with something to see, cut like a map name) and the time left (amx_timeleft, only when it
// reads as minutes and seconds, "12:34"). Both cleaned as all outside text; empty when unknown.
struct ShownRules {
    std::string NextMap;
    std::string TimeLeft;

    bool operator==(const ShownRules&) const = default;
};
ShownRules shownRules(std::span<const Rule> rules);

// "m:ss" up to "mmmm:ss": one to four digits, a colon and two digits of seconds (00 to 59).
bool readsAsMinutesAndSeconds(std::string_view text);
