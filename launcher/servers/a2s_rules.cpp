// A2S_RULES replies: the pairs, and the two of them that are shown.
#include "a2s_rules.h"

#include <array>

#include "a2s.h"
#include "base/byte_reader.h"
#include "base/outside_text.h"

namespace {

// AMX Mod X, SourceMod and the Source engine each publish the next map under their own name;
// a server may run more than one of them, and the first is the most exact.
constexpr std::array<std::string_view, 3> nextMapKeys = {"amx_nextmap", "sm_nextmap", "nextlevel"};
constexpr std::string_view timeLeftKey = "amx_timeleft";

constexpr size_t maxMinuteDigits = 4;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The value of the first rule with that name, or nothing.
const Rule* ruleNamed(std::span<const Rule> rules, std::string_view name) {
    for (const Rule& r : rules) {
        if (r.Name == name) return &r;
    }
    return nullptr;
}

std::string nextMap(std::span<const Rule> rules) {
    for (std::string_view key : nextMapKeys) {
        const Rule* rule = ruleNamed(rules, key);
        if (rule != nullptr && !looksBlank(rule->Value)) return cleanMap(rule->Value);
    }
    return {};
}

std::string timeLeft(std::span<const Rule> rules) {
    const Rule* rule = ruleNamed(rules, timeLeftKey);
    if (rule == nullptr) return {};
    std::string shown = cleanOutsideText(rule->Value);
    return readsAsMinutesAndSeconds(shown) ? shown : std::string();
}

} // namespace

RulesReply parseRules(std::span<const uint8_t> data) {
    ByteReader r = detailReplyBody(data, s2aRules, 2);
    if (!r.OK) return {};
    RulesReply reply{true, {}};
    while (r.Pos < data.size()) {
        Rule rule;
        rule.Name = readCStringView(r);
        rule.Value = readCStringView(r);
        if (!r.OK) break; // cut short: the list ends with what was read
        reply.Rules.push_back(rule);
    }
    return reply;
}

ShownRules shownRules(std::span<const Rule> rules) {
    return ShownRules{nextMap(rules), timeLeft(rules)};
}

bool readsAsMinutesAndSeconds(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon > maxMinuteDigits) return false;
    if (text.size() != colon + 3) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i != colon && !isDigit(text[i])) return false;
    }
    return text[colon + 1] <= '5'; // seconds 00 to 59
}
