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

// The cut ends between characters as the eye sees them: the table names what lies across it.
TEST(OutsideText, theCutNeverPartsACharacterAsTheEyeSeesIt) {
    const std::string family = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7"; // 18 bytes
    const std::string slovakia = "\xF0\x9F\x87\xB8\xF0\x9F\x87\xB0";  // two regional indicators
    const std::string eAcute = "e\xCC\x81";                            // e and a combining accent
    const std::string heart = "\xE2\x9D\xA4\xEF\xB8\x8F";              // and its variation selector
    const std::string wave = "\xF0\x9F\x91\x8B\xF0\x9F\x8F\xBD";      // and a skin tone
    const std::string x20(20, 'x');
    struct Case {
        const char* What;
        std::string In;
        size_t Limit;
        std::string Out;
    } cases[] = {
        {"a joined emoji across the cut", x20 + family, 24, x20},
        {"a joined emoji that fits", x20 + family, 38, x20 + family},
        {"a joined emoji whose joiner would fall just inside the cut", "ab" + family, 16, "ab"},
        {"a flag across the cut", x20 + slovakia, 24, x20},
        {"two flags, the second across the cut", "ab" + slovakia + slovakia, 14, "ab" + slovakia},
        {"a combining accent across the cut", std::string(23, 'x') + eAcute, 24, std::string(23, 'x')},
        {"a variation selector across the cut", x20 + heart, 24, x20},
        {"a skin tone across the cut", x20 + wave, 24, x20},
        {"a Hangul syllable of three jamo", "x\xE1\x84\x80\xE1\x85\xA1\xE1\x86\xA8", 9, "x"},
        {"a cut just after a whole cluster", "x" + eAcute + "y", 4, "x" + eAcute},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cleanOutsideText(c.In, c.Limit), c.Out) << c.What;
    }
}

TEST(OutsideText, aLetterUnderMoreAccentsThanFitKeepsWhatFits) {
    std::string zalgo = "a";
    for (int i = 0; i < 30; ++i) zalgo += "\xCC\x81"; // 61 bytes, one character as the eye sees it
    const std::string shown = cleanOutsideText(zalgo, 24);
    EXPECT_EQ(shown, "a" + std::string(zalgo.substr(1, 22))) << "the letter and 11 whole accents";
    EXPECT_EQ(cleanOutsideText(shown, 24), shown);
}

TEST(OutsideText, separatorsGoAndBlankLookingTextReadsADash) {
    struct Case {
        std::string In;
        std::string Out;
    } cases[] = {
        {"de_\xE2\x80\xA8" "dust\xE2\x80\xA9" "2", "de_dust2"},          // U+2028, U+2029
        {"\xE2\x80\xA8\xE2\x80\xA9", dash},
        {"\xE2\xA0\x80", dash},                                       // U+2800 braille blank
        {"\xE2\xA0\x80\xE3\x85\xA4 \xE2\x80\x8B\xF0\x9D\x85\x99", dash}, // with U+3164, U+200B, U+1D159
        {"\xE2\xA0\x80x\xE2\xA0\x80", "\xE2\xA0\x80x\xE2\xA0\x80"},        // something to see: kept whole
        {"\xE2\xA0\x81", "\xE2\xA0\x81"},                                // a braille dot is no blank
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cleanOutsideText(c.In), c.Out) << testing::PrintToString(c.In);
    }
    EXPECT_TRUE(looksBlank(""));
    EXPECT_TRUE(looksBlank(" \x01\xE2\x80\xAE\xE2\xA0\x80"));
    EXPECT_FALSE(looksBlank("\xFF")) << "an invalid byte is drawn (as U+FFFD)";
    EXPECT_FALSE(looksBlank(dash));
}

TEST(OutsideText, isolatedInsideOurOwnText) {
    const std::string hebrew = "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D"; // שלום
    EXPECT_EQ(isolateOutsideText(hebrew), "\xE2\x81\xA8" + hebrew + "\xE2\x81\xA9");
    EXPECT_EQ(isolateOutsideText(""), "\xE2\x81\xA8\xE2\x81\xA9");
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
