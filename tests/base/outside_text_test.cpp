// Outside text: what a peer chose is drawn as plain text. The map's table of cases is in
// tests/servers/a2s_parse_test.cpp; here the rule itself without a byte limit.
#include <gtest/gtest.h>

#include "base/outside_text.h"

namespace {

const std::string dash = "\xE2\x80\x94";

TEST(OutsideText, withoutALimitOnlyControlsGoAndCleaningAgainChangesNothing) {
    struct Case {
        std::string In;
        std::string Out;
    } cases[] = {
        {std::string(300, 'x'), std::string(300, 'x')},
        {" 1.9.0 ", "1.9.0"},
        {"a\xE2\x80\xAE" "b\x1B" "c", "abc"},
        {"\xE2\x80\x8B", dash},
        {"", dash},
        {"\xC0\xAF" "x", "\xEF\xBF\xBD\xEF\xBF\xBD" "x"}, // an overlong "/" is two invalid bytes
        // A removed control cannot join stray bytes into a new character (here U+200E).
        {"\xE2\x80\x01\x8E", "\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        std::string once = cleanOutsideText(c.In);
        EXPECT_EQ(once, c.Out) << testing::PrintToString(c.In);
        EXPECT_EQ(cleanOutsideText(once), once) << testing::PrintToString(c.In);
    }
}

TEST(OutsideText, bidirectionalControlsAreDefaultIgnorableButNotTheOtherWayRound) {
    struct Case {
        const char* Text;
        size_t Bidi;
        size_t Ignorable;
    } cases[] = {
        {"\xD8\x9C", 2, 2},          // U+061C Arabic letter mark
        {"\xE2\x80\x8E", 3, 3},      // U+200E
        {"\xE2\x80\xAA", 3, 3},      // U+202A
        {"\xE2\x81\xA9", 3, 3},      // U+2069
        {"\xE2\x80\x8B", 0, 3},      // U+200B zero width space
        {"\xE2\x80\x8D", 0, 3},      // U+200D zero width joiner
        {"\xC2\xAD", 0, 2},          // U+00AD soft hyphen
        {"\xEF\xB8\x8F", 0, 3},      // U+FE0F variation selector
        {"\xF3\xA0\x80\x81", 0, 4},  // U+E0001 language tag
        {"\xE2\x80\x94", 0, 0},      // "—"
        {"a", 0, 0},
        {"\xE2\x80", 0, 0},          // cut short
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bidiControlAtStart(c.Text), c.Bidi) << testing::PrintToString(c.Text);
        EXPECT_EQ(defaultIgnorableAtStart(c.Text), c.Ignorable) << testing::PrintToString(c.Text);
    }
}

} // namespace
