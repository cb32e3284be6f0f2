#include <gtest/gtest.h>

#include <string>

#include "base/utf16.h"
#include "servers/a2s.h"
#include "../support/bytes.h"
#include "../support/white_space_model.h"

namespace {

// Source: header, 'I', protocol; name, map, folder, game; then what follows the strings.
Bytes source(std::string_view map, const Bytes& after) {
    return raw({0xFF, 0xFF, 0xFF, 0xFF, 0x49, 17}) + str("Kavrin Public") + str(map) + str("cstrike") +
           str("Counter-Strike") + after;
}

// GoldSource: header, 'm'; address, name, map, folder, game; then what follows the strings.
Bytes goldSource(std::string_view map, const Bytes& after) {
    return raw({0xFF, 0xFF, 0xFF, 0xFF, 0x6D}) + str("127.0.0.1:27015") + str("Kavrin Dust2 Only") + str(map) +
           str("cstrike") + str("Counter-Strike") + after;
}

Bytes withByte(Bytes data, size_t index, uint8_t value) {
    data[index] = value;
    return data;
}

const Bytes fiveAfter = raw({10, 0, 12, 32, 0}); // app id 10, players 12, max 32, bots 0
const Bytes twoAfter = raw({7, 20});             // players 7, max 20

const A2SInfo failed{};

struct ParseCase {
    const char* Name;
    Bytes Data;
    A2SInfo Expected;
};

TEST(ParseA2S, recordedRepliesGiveTheirMapAndCountsAndCutOnesFail) {
    const std::string letters30 = "abcdefghijklmnopqrstuvwxyzABCD";
    const std::vector<ParseCase> cases = {
        {"source, exactly 5 bytes after the strings", source("de_dust2", fiveAfter), {"de_dust2", 12, 32, true}},
        {"source, only 4 bytes after the strings", source("de_dust2", raw({10, 0, 12, 32})), failed},
        {"source, a real tail after the fields", source("de_dust2", fiveAfter + raw({'d', 'l', 0, 1}) + str("1.0")),
         {"de_dust2", 12, 32, true}},
        {"goldsource, exactly 2 bytes after the strings", goldSource("de_nuke", twoAfter), {"de_nuke", 7, 20, true}},
        {"goldsource, only 1 byte after the strings", goldSource("de_nuke", raw({7})), failed},
        {"source, last string without NUL",
         raw({0xFF, 0xFF, 0xFF, 0xFF, 0x49, 17}) + str("n") + str("de_dust2") + str("cstrike") + text("Counter-Strike"),
         failed},
        {"goldsource, last string without NUL",
         raw({0xFF, 0xFF, 0xFF, 0xFF, 0x6D}) + str("a") + str("n") + str("de_nuke") + str("cstrike") + text("CS"),
         failed},
        {"source, map string without NUL", raw({0xFF, 0xFF, 0xFF, 0xFF, 0x49, 17}) + str("n") + text("de_dust2"), failed},
        {"header byte 0 is 0x00", withByte(source("x", fiveAfter), 0, 0x00), failed},
        {"header byte 3 is 0xFE", withByte(source("x", fiveAfter), 3, 0xFE), failed},
        {"split packet header 0xFE first", raw({0xFE, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 1, 0}) + source("x", fiveAfter),
         failed},
        {"byte 4 is a challenge", raw({0xFF, 0xFF, 0xFF, 0xFF, 0x41, 1, 2, 3, 4}), failed},
        {"byte 4 unknown ('D')", raw({0xFF, 0xFF, 0xFF, 0xFF, 0x44, 17}) + str("n") + str("m") + str("f") + str("g") +
                                     fiveAfter,
         failed},
        {"only 5 bytes", raw({0xFF, 0xFF, 0xFF, 0xFF, 0x49}), failed},
        {"empty datagram", Bytes{}, failed},
        {"players and max 0xFF", source("de_dust2", raw({10, 0, 0xFF, 0xFF, 0})), {"de_dust2", 255, 255, true}},
        {"map of 30 letters keeps 24", source(letters30, fiveAfter), {letters30.substr(0, 24), 12, 32, true}},
        {"map of spaces", goldSource("     ", twoAfter), {dash, 7, 20, true}},
        {"empty map", source("", fiveAfter), {dash, 12, 32, true}},
        {"map with spaces around it", source("  de_inferno \t", fiveAfter), {"de_inferno", 12, 32, true}},
        {"goldsource map with Unicode spaces around it", goldSource("\xC2\xA0 de_aztec\xE3\x80\x80", twoAfter),
         {"de_aztec", 7, 20, true}},
        {"non-ASCII map", source("de_\xC4\x8Dierna", fiveAfter), {"de_\xC4\x8Dierna", 12, 32, true}},
        {"map with an ampersand", source("de_&x", fiveAfter), {"de_&x", 12, 32, true}},
        // On the wire a NUL ends the map: the rest becomes the next string and the fields
        // shift, so players and max come from the letters "u" and "n" of "Counter-Strike".
        {"map with a NUL inside",
         raw({0xFF, 0xFF, 0xFF, 0xFF, 0x49, 17}) + str("n") + str("de_") + str("dust") + str("cstrike") +
             str("Counter-Strike") + fiveAfter,
         {"de_", 'u', 'n', true}},
        // 23 letters then "č" (C4 8D) at bytes 23 and 24: the cut ends before the letter.
        {"two-byte character across byte 24", source(std::string(23, 'a') + "\xC4\x8D", fiveAfter),
         {std::string(23, 'a'), 12, 32, true}},
    };
    for (const ParseCase& c : cases) {
        EXPECT_EQ(parseA2S(c.Data), c.Expected) << c.Name;
    }
}

// The 24-byte cut ends before a letter it would split: no U+FFFD reaches the screen.
TEST(ParseA2S, cutNeverSplitsACharacter) {
    A2SInfo info = parseA2S(source(std::string(23, 'a') + "\xC4\x8D", fiveAfter));
    std::optional<std::u16string> shown = utf16(info.Map);
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(*shown, std::u16string(23, u'a'));
}

TEST(CleanMap, controlsGoWhiteSpaceIsTrimmedThenCutAt24Bytes) {
    struct Case {
        std::string In;
        std::string Out;
    };
    const std::string a24(24, 'a');
    const std::vector<Case> cases = {
        {"de_dust2", "de_dust2"},
        {std::string("\0de_\0dust\0", 10), "de_dust"},
        {std::string(" \0 ", 3), dash},
        {"", dash},
        {"\t\r\n\v\f ", dash},
        {"de dust", "de dust"},                                 // inner space kept
        {"\xE2\x80\x8B" "de_x\xE2\x80\x8B", "\xE2\x80\x8B" "de_x\xE2\x80\x8B"}, // U+200B is no white space
        {"\xE1\xA0\x8E" "de_x", "\xE1\xA0\x8E" "de_x"},         // nor is U+180E
        {"\x85" "de_x\xA0", "\xEF\xBF\xBD" "de_x\xEF\xBF\xBD"},     // lone bytes: no spaces, shown as U+FFFD
        {a24, a24},
        {a24 + "b", a24},
        {"  " + a24 + " \t", a24},         // trimmed before the cut
        {" " + a24 + "bbb", a24},          // the cut counts from the first letter
        {std::string(23, 'a') + " x", std::string(23, 'a')}, // and trimmed again after it
        // control characters (Cc) and bidirectional controls go
        {"de_\x1B" "dust2\x07", "de_dust2"},
        {"de_\xC2\x9B" "dust\x7F" "2", "de_dust2"},                // a C1 control and DEL
        {"aim_\xE2\x80\xAE" "gnp.exe", "aim_gnp.exe"},             // no right-to-left override
        {"\xE2\x81\xA6" "de_nuke\xE2\x81\xA9", "de_nuke"},          // nor isolates
        {"de\xE2\x80\x8E_\xE2\x80\x8F" "x\xD8\x9C", "de_x"},       // LRM, RLM, ALM
        // nothing visible left: white space and default-ignorable characters only
        {"\xE2\x80\x8B\xE2\x81\xA0\xEF\xBB\xBF", dash},              // U+200B, U+2060, U+FEFF
        {"\xC2\xAD \xEF\xB8\x8F\xE2\x80\x8D", dash},                 // soft hyphen, VS16, ZWJ
        {"\x01\xE2\x80\xAE\xE2\x80\x8C", dash},                     // a control, RLO, ZWNJ
        // the cut ends before a character it would split
        {std::string(23, 'a') + "\xC4\x8D", std::string(23, 'a')},
        {std::string(22, 'a') + "\xF0\x9F\x98\x80", std::string(22, 'a')},
        {std::string(20, 'a') + "\xF0\x9F\x98\x80", std::string(20, 'a') + "\xF0\x9F\x98\x80"},
        // what a player should see is kept
        {"\xD8\xAF\xD8\xB3\xD8\xAA_2", "\xD8\xAF\xD8\xB3\xD8\xAA_2"},                // Arabic letters
        {"\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D"}, // Hebrew
        {"\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7",
         "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7"}, // a joined emoji
        {"caf" "e\xCC\x81", "caf" "e\xCC\x81"},                   // a combining accent
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cleanMap(c.In), c.Out) << "input \"" << c.In << "\"";
    }
}

TEST(CleanMap, everyUnicodeSpaceIsTrimmedAtBothEnds) {
    for (std::string_view space : whiteSpaceModel()) {
        const std::string s(space);
        EXPECT_EQ(cleanMap(s + s + "de_x" + s), "de_x") << "space " << testing::PrintToString(s);
        EXPECT_EQ(cleanMap(s), dash) << "space " << testing::PrintToString(s);
    }
}

TEST(InfoRequest, exactBytes) {
    const Bytes first = raw({0xFF, 0xFF, 0xFF, 0xFF, 0x54}) + str("Source Engine Query");
    EXPECT_EQ(first.size(), 25u);
    EXPECT_EQ(infoRequest(), first);
    const Bytes challenge = raw({0xDE, 0xAD, 0x00, 0x7F});
    EXPECT_EQ(infoRequest(challenge), first + challenge);
}

TEST(InfoRequest, challengeNeedsNineBytesTheHeaderAndAnA) {
    struct Case {
        const char* What;
        Bytes Data;
        bool Challenge;
    } cases[] = {
        {"a challenge", raw({0xFF, 0xFF, 0xFF, 0xFF, 0x41, 1, 2, 3, 4}), true},
        {"a longer one", raw({0xFF, 0xFF, 0xFF, 0xFF, 0x41, 1, 2, 3, 4, 5}), true},
        {"only 8 bytes", raw({0xFF, 0xFF, 0xFF, 0xFF, 0x41, 1, 2, 3}), false},
        {"an info reply", raw({0xFF, 0xFF, 0xFF, 0xFF, 0x49, 1, 2, 3, 4}), false},
        {"no header", raw({0x00, 0x00, 0x00, 0x00, 0x41, 1, 2, 3, 4}), false},
        // FE FF FF FF and an id whose low byte is 0x41: the first packet of a split reply.
        {"a split packet", raw({0xFE, 0xFF, 0xFF, 0xFF, 0x41, 0x12, 0x00, 0x00, 0x02, 0x00}), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isChallenge(c.Data), c.Challenge) << c.What;
    }
}

} // namespace
