// The extended grapheme cluster rules (UAX #29, rules GB3 to GB999) over the generated tables.
#include "grapheme_break.h"

#include <algorithm>

namespace {

using enum GraphemeBreak;

template <typename Range>
const Range* rangeOf(const Range* ranges, size_t count, char32_t code) {
    const Range* end = ranges + count;
    const Range* found = std::upper_bound(ranges, end, code,
                                          [](char32_t c, const Range& r) { return c < r.First; });
    if (found == ranges) return nullptr;
    --found;
    return code <= found->Last ? found : nullptr;
}

bool isControl(GraphemeBreak p) {
    return p == Control || p == CR || p == LF;
}

// The pair rules that need nothing but the two properties, and the two that look further back.
bool breaks(const GraphemeWalk& walk, GraphemeBreak next, bool pictographic) {
    const GraphemeBreak prev = walk.Previous;
    if (prev == CR && next == LF) return false;                           // GB3
    if (isControl(prev) || isControl(next)) return true;                  // GB4, GB5
    if (prev == L && (next == L || next == V || next == LV || next == LVT)) return false; // GB6
    if ((prev == LV || prev == V) && (next == V || next == T)) return false;             // GB7
    if ((prev == LVT || prev == T) && next == T) return false;                            // GB8
    if (next == Extend || next == ZWJ || next == SpacingMark) return false; // GB9, GB9a
    if (prev == Prepend) return false;                                      // GB9b
    if (walk.PictographicJoin && pictographic) return false;                // GB11
    if (prev == RegionalIndicator && next == RegionalIndicator) {
        return walk.RegionalRun % 2 == 0; // GB12, GB13: flags pair up from the run's start
    }
    return true; // GB999
}

} // namespace

GraphemeBreak graphemeBreakOf(char32_t code) {
    const GraphemeBreakRange* r = rangeOf(graphemeBreakRanges, graphemeBreakRangeCount, code);
    return r != nullptr ? r->Property : Other;
}

bool isExtendedPictographic(char32_t code) {
    return rangeOf(extendedPictographicRanges, extendedPictographicRangeCount, code) != nullptr;
}

bool breaksBefore(GraphemeWalk& walk, char32_t code) {
    const GraphemeBreak next = graphemeBreakOf(code);
    const bool pictographic = isExtendedPictographic(code);
    const bool result = walk.Started && breaks(walk, next, pictographic);
    walk.PictographicJoin = next == ZWJ && walk.PictographicRun;
    walk.PictographicRun = pictographic || (next == Extend && walk.PictographicRun);
    walk.RegionalRun = next == RegionalIndicator ? walk.RegionalRun + 1 : 0;
    walk.Previous = next;
    walk.Started = true;
    return result;
}
