// GCC 12 with sanitizers warns falsely inside libstdc++'s <regex> (std::function in its NFA).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <gtest/gtest.h>

#include <regex>

#include "steam/detect_parse.h"

namespace {

using Values = std::vector<std::string>;

struct RegCase {
    const char* Name;
    std::string Output;
    Values Expected;
};

const RegCase regCases[] = {
    {"documented layout, runs of spaces",
     "\r\nHKEY_CURRENT_USER\\Software\\Valve\\Steam\r\n"
     "    SteamPath    REG_SZ    c:/program files (x86)/steam\r\n\r\n",
     {"c:/program files (x86)/steam"}},
    {"space runs inside the value become one", "    SteamPath    REG_SZ    D:/Hry   a  b\n",
     {"D:/Hry a b"}},
    {"tabs separate too, CR falls away", "\tSteamPath\tREG_SZ\tD:\\Steam\r", {"D:\\Steam"}},
    {"marker in any case", "    STEAMPATH    REG_EXPAND_SZ    E:\\Steam\n", {"E:\\Steam"}},
    {"empty value: two fields", "    SteamPath    REG_SZ    \r\n", {}},
    {"key line that holds the marker", "HKEY_CURRENT_USER\\Software\\SteamPath\r\n", {}},
    {"key line without the marker", "HKEY_CURRENT_USER\\Software\\Valve\\Steam\r\n", {}},
    {"every matching line is used",
     "    SteamPath    REG_SZ    C:\\A\r\n    SteamPath    REG_SZ    C:\\B\r\n"
     "    Other    REG_SZ    C:\\C\r\n",
     {"C:\\A", "C:\\B"}},
    {"last line without line feed", "x\n  steampath REG_SZ F:\\S", {"F:\\S"}},
    {"nothing", "", {}},
};

TEST(DetectParse, regOutputYieldsThirdFieldOnwardOfMarkedLines) {
    for (const RegCase& c : regCases) {
        EXPECT_EQ(regSteamPathValues(c.Output), c.Expected) << c.Name;
    }
}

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

// The same pattern run by std::regex, with "\\" → "\" done by regex_replace: an independent
// reading to hold the scanner against.
Values regexValues(const std::string& text) {
    static const std::regex pattern("\"path\"[\\t\\n\\f\\r ]+\"([^\"]+)\"");
    static const std::regex doubled(R"(\\\\)");
    Values values;
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
        values.push_back(std::regex_replace((*it)[1].str(), doubled, "\\"));
    }
    return values;
}

TEST(DetectParse, libraryPathsFollowThePattern) {
    for (const VdfCase& c : vdfCases) {
        EXPECT_EQ(libraryPathValues(c.Text), c.Expected) << c.Name;
        EXPECT_EQ(regexValues(c.Text), c.Expected) << c.Name << " (std::regex)";
    }
}

} // namespace
