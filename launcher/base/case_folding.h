// Unicode simple case folding, for comparing paths without regard to letter case.
#pragma once
#include <cstddef>

struct CaseFoldingPair {
    char32_t From;
    char32_t To;
};

// Generated at build time from Unicode's CaseFolding.txt (statuses C and S), ascending by From.
extern const CaseFoldingPair caseFoldingPairs[];
extern const size_t caseFoldingPairCount;

// The simple case folding of one code point; itself when it has none.
char32_t simpleCaseFold(char32_t code);
