#include <gtest/gtest.h>

#include "base/case_folding.h"
#include "base/paths.h"

namespace {

using List = std::vector<std::string>;

struct CandidateCase {
    List Before;
    std::string Text;
    List After;
};

// addCandidate with the cleaning it applies, on an empty list or one that already holds an entry.
const CandidateCase candidateCases[] = {
    {{}, "  \"C:/Program Files (x86)/Steam/\"  ", {"C:\\Program Files (x86)\\Steam"}},
    {{}, "\"\"\"D:\\Steam\"\"", {"D:\\Steam"}},                         // every quote, not one pair
    {{}, "\" D:\\Hry \"", {" D:\\Hry "}},                                // spaces inside quotes stay
    {{}, "\xC2\xA0" "C:\\Steam\t\xE3\x80\x80", {"C:\\Steam"}},           // Unicode white space
    {{}, "C:\\Steam\xA0", {"C:\\Steam\xA0"}},                            // a stray byte is no space
    {{}, "  \"\" \t", {}},                                               // nothing left
    {{}, "C:\\Steam\\.\\steamapps\\..\\", {"C:\\Steam"}},
    {{}, "C:\\\\Steam\\\\\\steamapps//common", {"C:\\Steam\\steamapps\\common"}},
    {{}, "C:\\", {"C:\\"}},
    {{}, "c:/", {"c:\\"}},
    {{}, "C:\\..", {"C:\\"}},
    {{}, "C:\\..\\..\\Hry\\.\\Steam", {"C:\\Hry\\Steam"}},
    {{}, "C:Hry\\..\\..\\Steam", {"C:..\\Steam"}},                       // drive-relative may climb
    {{}, "Hry\\..\\..\\Steam", {"..\\Steam"}},
    {{}, "\\Hry\\..\\..", {"\\"}},
    {{}, "\\\\server\\share\\x\\..", {"\\\\server\\share\\"}},
    {{}, "//server//share//Steam/", {"\\\\server\\share\\Steam"}},
    {{}, "\\\\server\\share", {"\\\\server\\share"}},
    {{}, "\\\\server\\share\\..\\..\\Steam", {"\\\\server\\share\\Steam"}},
    {{}, "\\\\server\\", {"\\server"}},                                  // no share: not a network path
    {{"C:\\Hry\\\xC5\xA0team"}, "c:/hry/\xC5\xA1TEAM/", {"C:\\Hry\\\xC5\xA0team"}},   // Š ~ š
    {{"C:\\Hry\\\xC5\xA0team"}, "C:\\Hry\\Steam", {"C:\\Hry\\\xC5\xA0team", "C:\\Hry\\Steam"}},
    {{"C:\\Program Files (x86)\\Steam"}, "c:\\program files (x86)\\steam", {"C:\\Program Files (x86)\\Steam"}},
    {{"C:\\Steam"}, "C:\\Steam\\..\\Steam\\.", {"C:\\Steam"}},
    {{"D:\\A", "D:\\B"}, "D:\\C", {"D:\\A", "D:\\B", "D:\\C"}},          // appended at the end
};

TEST(Paths, addCandidateTrimsCleansAndSkipsCaseInsensitiveDuplicates) {
    for (const CandidateCase& c : candidateCases) {
        List list = c.Before;
        bool added = addCandidate(list, c.Text);
        EXPECT_EQ(list, c.After) << "text: [" << c.Text << "]";
        EXPECT_EQ(added, list.size() > c.Before.size()) << "text: [" << c.Text << "]";
        for (const std::string& entry : list) {
            EXPECT_EQ(cleanPath(entry), entry) << "cleaning twice changes [" << entry << "]";
        }
    }
}

// A cleaned path cleans to itself, and "." or ".." never turn an element into a drive: the
// first two rows were found by fuzzing ("./h:" cleaned to "h:", which cleans to "h:.").
TEST(Paths, cleaningACleanPathChangesNothingAndMakesNoDrive) {
    const std::pair<std::string, std::string> cases[] = {
        {"./h:", ".\\h:"},
        {"Steam/../D:", ".\\D:"},
        {"Steam/../D:/Games", ".\\D:\\Games"},
        {"./h:x", ".\\h:x"},
        {"h:", "h:."},
        {"h:.", "h:."},
        {"./1:", "1:"},       // no drive letter: stays as it is
        {"\\h:", "\\h:"}, // rooted: "\h:" is no drive either
        {".\\..", ".."},
        {"", "."},
    };
    for (const auto& [path, clean] : cases) {
        EXPECT_EQ(cleanPath(path), clean) << path;
        EXPECT_EQ(cleanPath(clean), clean) << path;
    }
}

TEST(Paths, joinPutsOneSeparatorBetweenPartsAndCleans) {
    EXPECT_EQ(joinPath("C:\\", {"Steam"}), "C:\\Steam");
    EXPECT_EQ(joinPath("C:\\Program Files (x86)\\", {"Steam"}), "C:\\Program Files (x86)\\Steam");
    EXPECT_EQ(joinPath("D:\\Lib", {"steamapps", "common", "Half-Life"}),
              "D:\\Lib\\steamapps\\common\\Half-Life");
    EXPECT_EQ(joinPath("\\\\nas\\hry", {"steam.exe"}), "\\\\nas\\hry\\steam.exe");
}

TEST(Paths, foldingIsSimpleFoldingFromUnicodeData) {
    // The generated table must be ordered for the lookup, and hold statuses C and S only.
    for (size_t i = 1; i < caseFoldingPairCount; ++i) {
        ASSERT_LT(caseFoldingPairs[i - 1].From, caseFoldingPairs[i].From) << i;
    }
    EXPECT_TRUE(samePath("\xE1\xBA\x9E", "\xC3\x9F"));         // ẞ ~ ß (status S)
    EXPECT_TRUE(samePath("\xEA\xAD\xB0", "\xE1\x8E\xA0"));     // Cherokee folds to upper case
    EXPECT_TRUE(samePath("\xF0\x90\x90\x80", "\xF0\x90\x90\xA8")); // Deseret, beyond 16 bits
    EXPECT_FALSE(samePath("\xC4\xB0", "i"));                    // İ: Turkic (T) only
    EXPECT_FALSE(samePath("\xC3\x9F", "ss"));                   // ß: full (F) only
    EXPECT_FALSE(samePath("C:\\Steam", "C:\\Steam\\"));
}

} // namespace
