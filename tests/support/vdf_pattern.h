// The library paths of a libraryfolders.vdf read by std::regex running the pattern that
// libraryPathValues documents, "\\" → "\" done by regex_replace: an independent reading to hold
// the launcher's scanner against, in the host tests and the fuzz target alike.
#pragma once
#include <regex>
#include <string>
#include <vector>

inline std::vector<std::string> libraryPathsByPattern(const std::string& vdf) {
    static const std::regex entry(R"re("path"[\t\n\f\r ]+"([^"]+)")re");
    static const std::regex doubled(R"(\\\\)");
    std::vector<std::string> values;
    for (auto m = std::sregex_iterator(vdf.begin(), vdf.end(), entry); m != std::sregex_iterator(); ++m) {
        values.push_back(std::regex_replace((*m)[1].str(), doubled, "\\"));
    }
    return values;
}
