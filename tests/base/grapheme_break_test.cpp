// The grapheme cluster rule against Unicode's GraphemeBreakTest.txt: every line of it, each
// boundary (÷) and each place without one (×) between two code points.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/grapheme_break.h"

namespace {

struct TestLine {
    std::vector<char32_t> Codes;
    std::vector<bool> BreakBefore; // for each code point after the first
};

// "÷ 0020 × 0308 ÷ 0020 ÷	# ..." : markers and hex code points, up to the comment.
bool readLine(const std::string& line, TestLine& out) {
    std::istringstream words(line.substr(0, line.find('#')));
    std::string word;
    bool lastBreaks = true;
    out = {};
    while (words >> word) {
        if (word == "\xC3\xB7") { // ÷
            lastBreaks = true;
        } else if (word == "\xC3\x97") { // ×
            lastBreaks = false;
        } else {
            if (!out.Codes.empty()) out.BreakBefore.push_back(lastBreaks);
            out.Codes.push_back(static_cast<char32_t>(std::stoul(word, nullptr, 16)));
        }
    }
    return !out.Codes.empty();
}

TEST(GraphemeBreak, everyCaseOfUnicodesTestFile) {
    std::ifstream file(KAVRIN_GRAPHEME_BREAK_TEST);
    ASSERT_TRUE(file) << KAVRIN_GRAPHEME_BREAK_TEST;
    std::string line;
    int cases = 0;
    int wrong = 0;
    while (std::getline(file, line)) {
        TestLine t;
        if (!readLine(line, t)) continue;
        ++cases;
        GraphemeWalk walk;
        EXPECT_FALSE(breaksBefore(walk, t.Codes[0])) << "never a boundary before the first";
        for (size_t i = 1; i < t.Codes.size(); ++i) {
            if (breaksBefore(walk, t.Codes[i]) != t.BreakBefore[i - 1] && ++wrong <= 20) {
                ADD_FAILURE() << "before code point " << i << " of: " << line;
            }
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(cases, 600) << "the whole file was read";
}

TEST(GraphemeBreak, propertiesFromTheGeneratedTables) {
    EXPECT_EQ(graphemeBreakOf(U'a'), GraphemeBreak::Other);
    EXPECT_EQ(graphemeBreakOf(0x0301), GraphemeBreak::Extend);           // combining acute
    EXPECT_EQ(graphemeBreakOf(0x200D), GraphemeBreak::ZWJ);
    EXPECT_EQ(graphemeBreakOf(0x1F1F8), GraphemeBreak::RegionalIndicator); // S
    EXPECT_EQ(graphemeBreakOf(0xAC00), GraphemeBreak::LV);               // 가
    EXPECT_EQ(graphemeBreakOf(0x10FFFF), GraphemeBreak::Other);
    EXPECT_TRUE(isExtendedPictographic(0x1F600));                       // 😀
    EXPECT_TRUE(isExtendedPictographic(0x00A9));                        // ©, the first range
    EXPECT_FALSE(isExtendedPictographic(U'a'));
    EXPECT_FALSE(isExtendedPictographic(0x1F1F8));
}

} // namespace
