// Fuzz target: version texts as the label shows them, their parts and their order. The input
// is three texts, one a line.
#include <string>
#include <utility>
#include <vector>

#include "fuzz_support.h"
#include "update/version.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string_view> v = splitInput(asText(data, size), '\n', 3);

    std::vector<std::vector<int64_t>> parts;
    for (std::string_view text : v) {
        std::string_view shown = shownVersion(text);
        require(shown == shownModel(text), "the label shows the text up to its first control, without a v");
        parts.push_back(versionParts(text));
        require(parts.back() == partsModel(text), "each part is its leading digits, or 0");
    }

    bool newer[3][3];
    for (size_t i = 0; i < 3; ++i) {
        for (size_t j = 0; j < 3; ++j) {
            newer[i][j] = isNewerVersion(v[i], v[j]);
            require(newer[i][j] == newerModel(parts[i], parts[j]), "versions compare part by part");
        }
    }
    // The order itself (never newer than itself, antisymmetric, transitive) follows from the
    // model's; what the model has not judged is each text written another way.
    for (size_t i = 0; i < 3; ++i) {
        std::vector<std::pair<std::string, const char*>> alike = {
            {std::string(v[i]) + ".0", "a trailing .0 changes nothing"},
            {std::string(v[i]) + " \t", "white space after a version changes nothing"},
        };
        if (!v[i].starts_with('v') && !v[i].starts_with('V')) {
            alike.push_back({"v" + std::string(v[i]), "a leading v changes nothing"});
        }
        for (const auto& [text, promise] : alike) {
            for (size_t j = 0; j < 3; ++j) {
                require(isNewerVersion(text, v[j]) == newer[i][j] && isNewerVersion(v[j], text) == newer[j][i],
                        promise);
            }
        }
    }
    return 0;
}
