/*
 * Runs literal JSON bodies through decodeManifest and literal addresses through isSafeDownloadURL,
 * with no server and no state shared between tests. The two are separate steps: decoding judges
 * JSON syntax and the types of known keys, not whether the values make sense. An empty object
 * decodes, and so does a download_url of just "D", which the address check would refuse. A caller
 * therefore can't take a decoded manifest as complete or its address as usable. Two tests walk
 * tables of cases, while the third compares one fully filled manifest as a whole.
 */
#include <gtest/gtest.h>

#include "update/manifest.h"

namespace {

// One decoding case: the body and, when it decodes, the fields the check relies on.
struct DecodeCase {
    const char* Name;
    std::string Body;
    // When false, the row ends at this check and the three expected values below are never
    // compared.
    bool Decodes;
    // These defaults are expectations too: a decoding row that leaves them out asserts that the
    // field stayed empty or false. The "extra keys" row gives only 1.9.0, so a nested "signed" or
    // "latest_version" leaking to the top level would fail it.
    const char* Latest = "";
    const char* Download = "";
    bool Signed = false;
};

// Keys match without regard to case and are applied in order, the last non-null value winning:
// SIGNED true, Signed false, sIgNeD true ends as true. Null is accepted for a known key but
// assigns nothing, so 1.9.0 followed by null stays 1.9.0. Unknown values are skipped yet must
// still be valid JSON, hence the refusal of [1,2,,3]. Decoding ends with the first top-level
// value; what follows it can neither change nor spoil the result.
TEST(DecodeManifest, readsKnownFieldsOfTheRightTypeAndRefusesTheRest) {
    const DecodeCase cases[] = {
        {"plain", R"({"latest_version":"1.9.0","download_url":"https://h/d","signed":true})", true, "1.9.0",
         "https://h/d", true},
        {"extra keys, nested values naming known keys are skipped",
         R"({"x":{"latest_version":"9","y":[{"signed":1},[]]},"n":3.5,"latest_version":"1.9.0","t":[1,"a",null],"u":false})",
         true, "1.9.0"},
        {"signed as a string", R"({"latest_version":"1.9.0","signed":"true"})", false},
        {"signed as a number", R"({"signed":1})", false},
        {"latest_version as a number", R"({"latest_version":190})", false},
        {"latest_version as a float", R"({"latest_version":1.9})", false},
        {"latest_version as an object", R"({"latest_version":{"v":"1.9"}})", false},
        {"download_url as an array", R"({"download_url":["https://h/d"]})", false},
        {"null leaves the field empty", R"({"latest_version":null,"signed":null,"download_url":"https://h/d"})", true,
         "", "https://h/d"},
        {"null after a value changes nothing", R"({"latest_version":"1.9.0","latest_version":null})", true, "1.9.0"},
        {"later duplicate wins", R"({"latest_version":"1.0","latest_version":"1.9.0"})", true, "1.9.0"},
        {"later case variant wins", R"({"latest_version":"1.0","LATEST_VERSION":"1.9.0"})", true, "1.9.0"},
        {"later exact key wins over a variant", R"({"Latest_Version":"2.0","latest_version":"1.9.0"})", true,
         "1.9.0"},
        {"case variant of signed", R"({"SIGNED":true,"Signed":false,"sIgNeD":true})", true, "", "", true},
        {"a near miss is unknown", R"({"latest-version":"1.9.0","latestversion":"2"})", true, ""},
        {"trailing garbage ignored", R"({"latest_version":"1.9.0"} <html>{)", true, "1.9.0"},
        {"second value ignored", R"({"latest_version":"1.9.0"}{"latest_version":"2.0"})", true, "1.9.0"},
        {"second value of the wrong type ignored", "{\"signed\":true}\n{\"signed\":\"no\"}", true, "", "", true},
        {"escapes decoded", R"({"download_url":"https:\/\/h\/s\u00fabor"})", true, "", "https://h/s\xC3\xBA" "bor"},
        {"empty object", "{}", true},
        {"top-level array", R"([{"latest_version":"1.9.0"}])", false},
        {"top-level string", R"("1.9.0")", false},
        {"top-level null", "null", false},
        {"empty body", "", false},
        {"white space only", " \r\n\t", false},
        {"trailing comma", R"({"latest_version":"1.9.0",})", false},
        {"cut short", R"({"latest_version":"1.9.0")", false},
        {"unquoted key", R"({latest_version:"1.9.0"})", false},
        {"error inside a skipped value", R"({"x":[1,2,,3],"latest_version":"1.9.0"})", false},
    };
    for (const DecodeCase& c : cases) {
        std::optional<UpdateManifest> m = decodeManifest(c.Body);
        // A mismatch here ends the whole test, so later rows go unchecked until it is resolved;
        // the field comparisons below let the loop go on.
        ASSERT_EQ(m.has_value(), c.Decodes) << c.Name;
        // A refused body has no manifest to dereference.
        if (!m) continue;
        EXPECT_EQ(m->LatestVersion, c.Latest) << c.Name;
        EXPECT_EQ(m->DownloadURL, c.Download) << c.Name;
        EXPECT_EQ(m->Signed, c.Signed) << c.Name;
    }
}

TEST(DecodeManifest, fillsEveryFieldFromItsKey) {
    // Each string value is different, so two keys swapped in the decoder would show up.
    std::string body = R"({"product":"P","channel":"C","latest_version":"L","setup_version":"S",
        "download_url":"D","launcher_url":"LU","setup_url":"SU","launcher_sha256":"LH",
        "setup_sha256":"SH","published_at":"T","signed":true})";
    // Values are matched to members by position, not by name: reordering the string members of
    // UpdateManifest would still compile but put these values in the wrong fields.
    UpdateManifest expected{"P", "C", "L", "S", "D", "LU", "SU", "LH", "SH", "T", true};
    // Compares the optional directly with a manifest, so a refused body fails the comparison
    // instead of being dereferenced.
    EXPECT_EQ(decodeManifest(body), expected);
}

struct URLCase {
    // A C string ends at its first zero byte, so a row can't express an address with one inside.
    const char* URL;
    bool Safe;
};

// The host must remain non-empty once user info, port and brackets are set aside: user@host
// passes, while user@/x, :443/x and [] don't. The scheme matches in either case. Non-ASCII text is
// judged by character, not by lead byte: C2 A9 is accepted, but C2 A0, C2 85 and C2 AD, which
// begin with the same byte, are refused.
TEST(IsSafeDownloadURL, acceptsOnlyAbsoluteHttpsWithAHost) {
    // Some literals are split because a hex escape takes in every hex digit that follows: "\xBA"
    // "bor" written as one piece would read the b as part of the escape.
    const URLCase cases[] = {
        {"https://localhost:8443/na-stiahnutie", true},
        {"https://kavrin.example", true},
        {"HTTPS://Kavrin.Example/Na-Stiahnutie?x=1#top", true},
        {"https://[::1]:8443/x", true},
        {"https://user@host/x", true},
        {"https://h/cesta/s\xC3\xBA" "bor", true},
        {"", false},
        {"http://kavrin.example/", false},
        {"file:///C:/Windows/System32/calc.exe", false},
        {"C:\\Windows\\System32\\calc.exe", false},
        {"\\\\server\\share\\setup.exe", false},
        {"calc.exe", false},
        {"steam://rungameid/10", false},
        {"javascript:alert(1)", false},
        {"https:kavrin.example", false},
        {"https:/kavrin.example", false},
        {"https://", false},
        {"https:///path", false},
        {"https://?q", false},
        {"https://#f", false},
        {"https://:443/x", false},
        {"https://user@/x", false},
        {"https://[]/x", false},
        {"https://[::1/x", false},
        {" https://kavrin.example", false},
        {"https://kavrin.example/a b", false},
        {"https://kavrin.example/a\tb", false},
        {"https://kavrin.example/\n", false},
        {"https://kavrin.example/\x7F", false},
        // Unicode white space and C1 controls; the first two were found by fuzzing.
        {"https://\xC2\xA0", false},                      // no-break space as the host
        {"https://\xE2\x80\x81/x", false},                  // U+2001 as the host
        {"https://kavrin.example/a\xE3\x80\x80" "b", false}, // ideographic space
        {"https://kavrin.example/\xE2\x80\xA8", false},      // line separator
        {"https://kavrin.example/\xC2\x85", false},          // NEL
        {"https://kavrin.example/\xC2\x9B", false},          // C1 control
        {"https://kavrin.example/\xFF\xE2\x80\x89", false},  // a space after a stray byte
        // invisible characters make an address read as another: refused like white space
        {"https://kavrin.example/\xE2\x80\x8B", false},     // zero width space
        {"https://kavrin.example/\xE2\x80\xAE" "exe.gnp", false}, // right-to-left override
        {"https://kavrin.example/\xE2\x81\xA6x\xE2\x81\xA9", false}, // an isolate
        {"https://kavrin.example/\xEF\xBB\xBF", false},      // byte order mark
        {"https://kavrin.example/a\xC2\xAD" "b", false},         // soft hyphen
        {"https://kavrin.example/\xE2\x81\xA0", false},      // word joiner
        {"https://kavrin.example/\xC2\xA9", true},          // ©
    };
    for (const URLCase& c : cases) {
        // The quotes make a leading space or trailing line break visible in the failure message.
        EXPECT_EQ(isSafeDownloadURL(c.URL), c.Safe) << '"' << c.URL << '"';
    }
}

} // namespace
