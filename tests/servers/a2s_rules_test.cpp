// A2S_RULES as bytes: the request, the reader (a table of byte fixtures with what must come
// out) and the choice of what is shown: the next map and the time left.
#include <gtest/gtest.h>

#include "servers/a2s.h"
#include "servers/a2s_rules.h"
#include "../support/bytes.h"

namespace {

// FF FF FF FF 'E', the count (int16, little-endian), then the pairs as given.
Bytes rules(uint16_t count, const Bytes& pairs) {
    // The count goes in low byte first: 500 is 0x01F4 and becomes F4 01. It is given apart from
    // the pairs and not derived from them, so that a case can state a count that does not match.
    return Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x45, uint8_t(count), uint8_t(count >> 8)} + pairs;
}

Bytes pair(std::string_view name, std::string_view value) {
    return str(name) + str(value);
}

// The third value is empty on purpose: a name with an empty value is still a whole pair and must
// come out as a rule.
const Bytes threePairs =
    pair("mp_timelimit", "30") + pair("amx_nextmap", "de_nuke") + pair("sv_tags", "");
const std::vector<Rule> threeRules = {{"mp_timelimit", "30"}, {"amx_nextmap", "de_nuke"}, {"sv_tags", ""}};

// Without a challenge, four FF bytes stand in its place; with one, its four bytes replace them in
// the same order. The 00 inside this challenge would cut the request short if it were handled as C
// text.
TEST(RulesRequest, exactBytes) {
    EXPECT_EQ(detailRequest(a2sRulesRequest), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x56, 0xFF, 0xFF, 0xFF, 0xFF}));
    const Bytes challenge{0x41, 0x00, 0xFE, 0x7F};
    EXPECT_EQ(detailRequest(a2sRulesRequest, challenge),
              (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x56, 0x41, 0x00, 0xFE, 0x7F}));
}

// The pairs are read to the end of the data whatever the count says: 500, 1 and 0 all give the
// same three rules. An incomplete last pair is dropped and the reply stays OK. Only a wrong header
// or kind, or fewer than two count bytes, makes it fail, and then no rules come out. One stray NUL
// is a name without a value and is dropped, while two NULs make a pair of empty strings.
TEST(ParseRules, pairsAreReadUntilTheDataEnds) {
    struct Case {
        const char* What;
        Bytes Data;
        bool OK;
        std::vector<Rule> Rules;
    } cases[] = {
        {"threeRules pairs", rules(3, threePairs), true, threeRules},
        {"a count that says more", rules(500, threePairs), true, threeRules},
        {"a count that says fewer", rules(1, threePairs), true, threeRules},
        {"a count of 0 with pairs", rules(0, threePairs), true, threeRules},
        {"no pairs", rules(0, {}), true, {}},
        {"the last pair cut in its value", rules(3, threePairs + str("amx_timeleft") + text("12:3")),
         true, threeRules},
        {"the last pair without its value", rules(3, threePairs + str("amx_timeleft")), true, threeRules},
        {"the last pair cut in its name", rules(3, threePairs + text("amx_time")), true, threeRules},
        {"one stray NUL after the pairs", rules(3, threePairs + raw({0})), true, threeRules},
        {"a pair of two empty strings", rules(1, raw({0, 0})), true, {{"", ""}}},
        {"bytes of every value kept as they came", rules(1, pair("n\xC3\xA1zov", "\xFF\x01\xE2\x80\xAE")),
         true, {{"n\xC3\xA1zov", "\xFF\x01\xE2\x80\xAE"}}},
        {"the count cut short", Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x45, 0x03}, false, {}},
        {"no count", Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x45}, false, {}},
        {"a player list", Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x44, 0x03, 0x00} + threePairs, false, {}},
        {"a challenge", Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x41, 0x01, 0x02, 0x03, 0x04}, false, {}},
        {"a split packet", Bytes{0xFE, 0xFF, 0xFF, 0xFF, 0x45, 0x03, 0x00} + threePairs, false, {}},
        {"nothing", Bytes{}, false, {}},
    };
    for (const Case& c : cases) {
        // The rules only view the bytes they were read from, so Data has to outlive the
        // comparison. It does, as it belongs to the cases array and is not a temporary.
        const RulesReply reply = parseRules(c.Data);
        EXPECT_EQ(reply.OK, c.OK) << c.What;
        EXPECT_EQ(reply.Rules, c.Rules) << c.What;
    }
}

// The keys are tried in a fixed order, amx_nextmap, sm_nextmap, nextlevel, and their place in the
// list does not matter. A value is cleaned before it is judged empty, so one made of spaces and
// invisible characters lets the next key have its turn.
TEST(ShownRules, theNextMapIsTheFirstKeyWithSomethingToSee) {
    // The value has 28 bytes and the limit is 24, so exactly the four b's must go. Both strings
    // are named variables because a view of a temporary would dangle by the time the loop runs.
    const std::string a24(24, 'a');
    const std::string a24b4 = a24 + "bbbb"; // a Rule only views its bytes
    struct Case {
        const char* What;
        std::vector<Rule> Rules;
        std::string NextMap;
    } cases[] = {
        {"AMX Mod X", {{"mp_timelimit", "30"}, {"amx_nextmap", "de_nuke"}}, "de_nuke"},
        {"SourceMod", {{"sm_nextmap", "de_inferno"}}, "de_inferno"},
        {"the Source engine", {{"nextlevel", "de_mirage"}}, "de_mirage"},
        {"all threeRules: AMX Mod X's first, wherever it stands",
         {{"nextlevel", "c"}, {"sm_nextmap", "b"}, {"amx_nextmap", "a"}}, "a"},
        {"SourceMod's before the engine's", {{"nextlevel", "c"}, {"sm_nextmap", "b"}}, "b"},
        {"an empty one is passed over", {{"amx_nextmap", ""}, {"sm_nextmap", "de_nuke"}}, "de_nuke"},
        {"so is one that looks blank",
         {{"amx_nextmap", " \xE2\x80\x8B\xE2\xA0\x80 "}, {"nextlevel", "de_train"}}, "de_train"},
        {"neither key", {{"mp_timelimit", "30"}, {"amx_timeleft", "12:34"}}, ""},
        {"only empty ones", {{"amx_nextmap", ""}, {"sm_nextmap", "  "}}, ""},
        {"no rules at all", {}, ""},
        {"names are matched exactly", {{"amx_nextmap ", "x"}, {"AMX_NEXTMAP", "y"}}, ""},
        {"cut like a map name", {{"amx_nextmap", a24b4}}, a24},
        {"cleaned as all outside text", {{"amx_nextmap", "  de_\xE2\x80\xAE" "dust2\x1B  "}}, "de_dust2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shownRules(c.Rules).NextMap, c.NextMap) << c.What;
    }
}

// After cleaning, a value must be one to four digits, a colon and exactly two digits up to 59;
// anything else gives an empty text. The minutes are not held to 59, so 123:59 passes, while
// 12345:00 has a digit too many. Only ASCII digits count.
TEST(ShownRules, theTimeLeftOnlyWhenItReadsAsMinutesAndSeconds) {
    struct Case {
        std::string_view Value;
        std::string TimeLeft;
    } cases[] = {
        {"12:34", "12:34"},
        {"0:05", "0:05"},
        {"00:00", "00:00"},
        {"123:59", "123:59"},
        {"1234:00", "1234:00"},
        {"  12:34 ", "12:34"},               // cleaned first
        {"12:\xE2\x80\xAE" "34", "12:34"},    // a bidirectional control removed
        {"12345:00", ""},                     // longer than any map lasts
        {"12:60", ""},
        {"12:3", ""},
        {"12:345", ""},
        {":34", ""},
        {"12.34", ""},
        {"1:02:03", ""},
        {"-1:00", ""},
        {"\xEF\xBC\x91\xEF\xBC\x92:34", ""}, // full-width digits
        {"soon", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        const std::vector<Rule> list = {{"amx_timeleft", c.Value}};
        // PrintToString shows control and non-ASCII bytes as escapes, so a failing case can be
        // told apart from one that looks the same on screen.
        EXPECT_EQ(shownRules(list).TimeLeft, c.TimeLeft) << testing::PrintToString(std::string(c.Value));
    }
    const std::vector<Rule> otherKeys = {{"mp_timeleft", "12:34"}, {"sm_timeleft", "12:34"}};
    // Comparing with a default ShownRules also proves that these keys do not end up in the next
    // map.
    EXPECT_EQ(shownRules(otherKeys), ShownRules{}) << "only amx_timeleft is read";
}

} // namespace
