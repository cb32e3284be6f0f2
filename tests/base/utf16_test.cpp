/*
 * Checks the conversion between UTF-8 and UTF-16 in both directions: broken input turns into
 * U+FFFD, while text holding a NUL gives no result at all.
 */
#include <gtest/gtest.h>

#include "base/utf16.h"

namespace {

struct Utf16Case {
    const char* name;
    std::string input;
    std::u16string expected;
};

TEST(Utf16, convertsAsWindowsExpects) {
    // A sequence cut off while still valid gives one U+FFFD: E2 80 before A becomes one, and A
    // survives. Where the second byte already rules the sequence out, each byte counts singly: ED
    // A0 80 gives three.
    const Utf16Case cases[] = {
        {"ascii", "Kavrin Game Launcher", u"Kavrin Game Launcher"},
        {"slovak", "HERNÉ SERVERY  ·  7 — Ďalšie…", u"HERNÉ SERVERY  ·  7 — Ďalšie…"},
        {"four byte", "\xF0\x9F\x8E\xAE", u"\U0001F3AE"},
        {"empty", "", u""},
        {"lone continuation", "a\x80" "b", u"a\uFFFDb"},
        {"truncated two-byte at end", "a\xC3", u"a\uFFFD"},
        {"truncated three-byte keeps next char", "\xE2\x80" "A", u"\uFFFDA"},
        {"overlong", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"surrogate encoded", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"invalid lead", "\xFF", u"\uFFFD"},
    };
    for (const auto& c : cases) {
        auto out = utf16(c.input);
        ASSERT_TRUE(out.has_value()) << c.name;
        EXPECT_EQ(*out, c.expected) << c.name;
    }
}

TEST(Utf16, textWithNulYieldsNone) {
    // The length is passed because a plain literal would end at the NUL, leaving a convertible
    // "de_".
    EXPECT_FALSE(utf16(std::string("de_\0dust", 8)).has_value());
    EXPECT_FALSE(utf16(std::string(1, '\0')).has_value());
}

TEST(Utf16, roundTripsThroughUtf8) {
    std::string text = "Priečinok hry · ● \xF0\x9F\x8E\xAE";
    EXPECT_EQ(utf8(*utf16(text)), text);
    // An unpaired surrogate becomes U+FFFD, which is EF BF BD in UTF-8.
    EXPECT_EQ(utf8(u"\xD800x"), "\xEF\xBF\xBDx");
}

} // namespace
