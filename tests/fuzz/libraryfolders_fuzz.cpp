// Fuzz target: the libraryfolders.vdf reader, against std::regex running the pattern that
// libraryPathValues documents, and a round trip through a file written from its values.
#include <algorithm>
#include <string>
#include <vector>

#include "../support/vdf_pattern.h"
#include "../support/vdf_writer.h"
#include "fuzz_support.h"
#include "steam/detect_parse.h"

namespace {

// libstdc++'s regex recurses per character of a match, and a match here ends at the second
// quote after "path": the pattern runs on inputs of any length whose stretches without a
// quote are no longer than this.
constexpr size_t regexLimit = 512;

size_t longestStretchWithoutQuote(std::string_view text) {
    size_t longest = 0;
    size_t run = 0;
    for (char c : text) {
        run = c == '"' ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return longest;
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
    if (longestStretchWithoutQuote(vdf) <= regexLimit) require(values == libraryPathsByPattern(vdf), "the reader matches the documented pattern");
    require(libraryPathValues(libraryfoldersVdf(values)) == values, "values written back read back");
    return 0;
}
