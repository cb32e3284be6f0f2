// Lookup in the generated simple case folding table.
#include "case_folding.h"

#include <algorithm>

char32_t simpleCaseFold(char32_t code) {
    const CaseFoldingPair* end = caseFoldingPairs + caseFoldingPairCount;
    const CaseFoldingPair* found = std::lower_bound(
        caseFoldingPairs, end, code,
        [](const CaseFoldingPair& pair, char32_t wanted) { return pair.From < wanted; });
    return found != end && found->From == code ? found->To : code;
}
