// GCC 12 with sanitizers warns falsely inside libstdc++'s <regex> (std::function in its NFA).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <gtest/gtest.h>

#include "../support/vdf_pattern.h"
#include "steam/detect_parse.h"

namespace {

using Values = std::vector<std::string>;

struct VdfCase {
    const char* Name;
    std::string Text;
    Values Expected;
};

const VdfCase vdfCases[] = {
    {"Steam's layout",
     "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"C:\\\\Program Files (x86)\\\\Steam\"\n"
     "\t\t\"label\"\t\t\"\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"10\"\t\t\"123\"\n\t\t}\n\t}\n"
     "\t\"1\"\n\t{\n\t\t\"path\"\t\t\"D:\\\\SteamLibrary\"\n\t}\n}\n",
     {"C:\\Program Files (x86)\\Steam", "D:\\SteamLibrary"}},
    {"key spelt Path", "\"Path\"\t\t\"D:\\\\SteamLibrary\"", {}},
    {"key inside a longer key", "\"xpath\" \"D:\\\\A\"", {}},
    {"no space before the value", "\"path\"\"D:\\\\A\"", {}},
    {"vertical tab is no space", "\"path\"\v\"D:\\\\A\"", {}},
    {"value on the next line", "\"path\"\r\n\f \"D:\\\\A\"", {"D:\\A"}},
    {"empty value, then a good one", "\"path\" \"\"\n\"path\" \"E:\\\\B\"", {"E:\\B"}},
    {"unterminated value", "\"path\" \"D:\\\\A", {}},
    {"value across a line feed", "\"path\" \"D:\\\\A\nB\"", {"D:\\A\nB"}},
    {"three backslashes", "\"path\" \"a\\\\\\b\"", {"a\\\\b"}},
    {"single backslashes stay", "\"path\" \"D:\\Lib\"", {"D:\\Lib"}},
    {"matches do not overlap", "\"path\" \"path\" \"x\"", {"path"}},
    {"spaces inside the value stay", "\"path\" \" D:\\\\Steam Library \"", {" D:\\Steam Library "}},
};

TEST(DetectParse, libraryPathsFollowThePattern) {
    for (const VdfCase& c : vdfCases) {
        EXPECT_EQ(libraryPathValues(c.Text), c.Expected) << c.Name;
        EXPECT_EQ(libraryPathsByPattern(c.Text), c.Expected) << c.Name << " (std::regex)";
    }
}

} // namespace
