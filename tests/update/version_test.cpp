#include <gtest/gtest.h>

#include "update/version.h"

namespace {

struct PartsCase {
    const char* Text;
    std::vector<int64_t> Parts;
};

TEST(VersionParts, leadingDigitsOfEachDotSeparatedPart) {
    const PartsCase cases[] = {
        {"1.8.1", {1, 8, 1}},
        {"V1.9", {1, 9}},
        {"v2.0.0-beta", {2, 0, 0}},
        {" v1.9", {0, 9}}, // the "v" is looked for before trimming
        {"1..2", {1, 0, 2}},
        {"1.x", {1, 0}},
        {"", {0}},
        {"vv1", {0}},
        {"007.010", {7, 10}},
        {"1.", {1, 0}},
        {".", {0, 0}},
        {"1. 2", {1, 0}}, // only the ends are trimmed
        {"\t1.2 \n", {1, 2}},
        {"\xC2\xA0" "1.2\xE3\x80\x80", {1, 2}},       // no-break space, ideographic space
        {"\xE2\x80\x83v1.2", {0, 2}},                  // em space before the v
        {"1.2\xD9\xA1", {1, 2}},                       // an Arabic-Indic digit ends the run
        {"\xEF\xBC\x91.2", {0, 2}},                    // a full-width digit is no digit
        {"9223372036854775807", {INT64_MAX}},
        {"9223372036854775808.1", {0, 1}},             // does not fit int64
        {"99999999999999999999999.3", {0, 3}},
        {"0000000000000000000000001", {1}},            // long, but its value fits
    };
    for (const PartsCase& c : cases) {
        EXPECT_EQ(versionParts(c.Text), c.Parts) << '"' << c.Text << '"';
    }
}

TEST(ShownVersion, endsAtTheFirstControlCharacterWithoutALeadingV) {
    const std::pair<std::string, std::string> cases[] = {
        {"1.9.0", "1.9.0"},
        {"v1.9.0", "1.9.0"},
        {"V1.9.0", "1.9.0"},
        {"vv1", "v1"},                           // one "v" only
        {" v1.9 ", " v1.9 "},                    // white space is kept
        {std::string("1.9\0.1", 6), "1.9"},      // a NUL ends the text
        {std::string("\0" "1.9", 4), ""},
        {"1.9\t2", "1.9"},
        {"1.9\x7F", "1.9"},
        {"1.9\xC2\x80x", "1.9"},                // C1 control
        {"1.9\xC2\xA0x", "1.9\xC2\xA0x"},        // U+00A0 is no control
        {"2.0.0-beta", "2.0.0-beta"},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(shownVersion(text), shown) << '"' << text << '"';
    }
}

struct NewerCase {
    const char* A;
    const char* B;
    bool Newer;
};

TEST(IsNewerVersion, comparesPartByPartWithMissingPartsAsZero) {
    const NewerCase cases[] = {
        {"1.8.2", "1.8.1", true},
        {"1.10", "1.9", true},
        {"2", "1.8.1", true},
        {"1.8.1", "1.8.1", false},
        {"1.8.1.0", "1.8.1", false},
        {"1.8", "1.8.1", false},
        {"1.8.1", "1.8", true},
        {"1.8.1", "1.8.2", false},
        {"1.8.1.1", "1.8.1", true},
        {"v1.9.0", "1.8.1", true},
        {"1.9.0-rc1", "1.9.0", false},
        {"", "0", false},
        {"0.0.1", "", true},
        {"garbage", "1.8.1", false},
        {"99999999999999999999", "1", false}, // overflow reads as 0
    };
    for (const NewerCase& c : cases) {
        EXPECT_EQ(isNewerVersion(c.A, c.B), c.Newer) << '"' << c.A << "\" vs \"" << c.B << '"';
    }
}

} // namespace
