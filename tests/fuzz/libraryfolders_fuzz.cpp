// Fuzz target: the libraryfolders.vdf reader, against std::regex running the pattern that
// libraryPathValues documents, and a round trip through a file written from its values.
#include <regex>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "steam/detect_parse.h"

namespace {

// libstdc++'s regex recurses per character: keep its inputs short.
constexpr size_t regexLimit = 512;

std::vector<std::string> regexModel(const std::string& vdf) {
    static const std::regex entry(R"re("path"[\t\n\f\r ]+"([^"]+)")re");
    static const std::regex doubled(R"(\\\\)");
    std::vector<std::string> values;
    for (auto m = std::sregex_iterator(vdf.begin(), vdf.end(), entry); m != std::sregex_iterator(); ++m) {
        values.push_back(std::regex_replace((*m)[1].str(), doubled, "\\"));
    }
    return values;
}

// A libraryfolders.vdf as Steam writes it, one library per value, backslashes doubled.
std::string writeVdf(const std::vector<std::string>& values) {
    std::string vdf = "\"libraryfolders\"\n{\n";
    for (size_t i = 0; i < values.size(); ++i) {
        vdf += "\t\"" + std::to_string(i) + "\"\n\t{\n\t\t\"path\"\t\t\"";
        for (char c : values[i]) vdf += c == '\\' ? std::string("\\\\") : std::string(1, c);
        vdf += "\"\n\t\t\"label\"\t\t\"\"\n\t}\n";
    }
    return vdf + "}\n";
}

size_t occurrences(std::string_view text, std::string_view word) {
    size_t count = 0;
    for (size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) ++count;
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string vdf(asText(data, size));
    std::vector<std::string> values = libraryPathValues(vdf);

    require(values.size() <= occurrences(vdf, "\"path\""), "every value follows its own \"path\" key");
    for (const std::string& value : values) {
        require(!value.empty(), "a library path is never empty");
        require(value.find('"') == std::string::npos, "a library path never holds a quote");
    }
    if (size <= regexLimit) require(values == regexModel(vdf), "the reader matches the documented pattern");
    require(libraryPathValues(writeVdf(values)) == values, "values written back read back");
    return 0;
}
