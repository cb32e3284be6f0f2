// Where one character as the eye sees it ends: Unicode's extended grapheme clusters (UAX #29),
// so that a cut never parts an emoji from its joiner, skin tone or variation selector, a flag's
// two regional indicators, or a letter from its combining accent.
#pragma once
#include <cstddef>
#include <cstdint>

// Grapheme_Cluster_Break values; every code point not listed is Other.
enum class GraphemeBreak : uint8_t {
    Other, CR, LF, Control, Extend, ZWJ, RegionalIndicator, Prepend, SpacingMark, L, V, T, LV, LVT,
};

struct GraphemeBreakRange {
    char32_t First;
    char32_t Last;
    GraphemeBreak Property;
};

struct CodePointRange {
    char32_t First;
    char32_t Last;
};

// Generated at build time from Unicode's GraphemeBreakProperty.txt and emoji-data.txt, both
// ascending and without overlaps.
extern const GraphemeBreakRange graphemeBreakRanges[];
extern const size_t graphemeBreakRangeCount;
extern const CodePointRange extendedPictographicRanges[];
extern const size_t extendedPictographicRangeCount;

GraphemeBreak graphemeBreakOf(char32_t code);
bool isExtendedPictographic(char32_t code);

// A walk through a text, one code point at a time: what the rules need to know of what came
// before (the last property, an emoji sequence waiting for its joined emoji, a run of regional
// indicators).
struct GraphemeWalk {
    bool Started = false;
    GraphemeBreak Previous = GraphemeBreak::Other;
    bool PictographicRun = false; // what came last is Extended_Pictographic Extend*
    bool PictographicJoin = false; // ... followed by ZWJ
    size_t RegionalRun = 0;        // regional indicators in a row, ending with the last
};

// Whether a cluster boundary lies before code (never before the first), then takes code in.
bool breaksBefore(GraphemeWalk& walk, char32_t code);
