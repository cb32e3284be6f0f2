// A line with outside text set apart in it, drawn a run at a time: where it is split, and where
// each run goes, as one text drawn whole would be placed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../support/views.h"
#include "ui/draw/text_runs.h"

namespace {

// The runs of a text as "ours|{outside}|ours".
std::string runsOf(const std::string& text) {
    std::string out;
    for (const TextRun& run : textRuns(text)) {
        const std::string part(run.Text);
        out += (out.empty() ? "" : "|") + (run.Outside ? "{" + part + "}" : part);
    }
    return out;
}

TEST(TextRuns, splitAtTheIsolatesWhichAreLeftOut) {
    const std::pair<std::string, std::string> cases[] = {
        {"Kontrolujem stav…", "Kontrolujem stav…"},
        {isolated("de_dust2") + " · 12/32 hráčov · 9 ms", "{de_dust2}| · 12/32 hráčov · 9 ms"},
        {"Ďalšia mapa: " + isolated("אבגד_2") + " · Zostáva: " + isolated("12:34"),
         "Ďalšia mapa: |{אבגד_2}| · Zostáva: |{12:34}"},
        {"NOVÁ VERZIA v" + isolated("1.9.0"), "NOVÁ VERZIA v|{1.9.0}"},
        {isolated("—"), "{—}"},
        {isolated("") + "x", "x"},              // an empty part is no run
        {"a\u2068open to the end", "a|{open to the end}"},
        {"a\u2069b", "a\u2069b"},               // a closing isolate alone is text
        {"", ""},
    };
    for (const auto& [text, runs] : cases) EXPECT_EQ(runsOf(text), runs) << text;
    EXPECT_TRUE(hasIsolates(isolated("x")));
    EXPECT_FALSE(hasIsolates("de_dust2 · 12/32"));
}

std::vector<int> lefts(std::vector<int> widths, unsigned format) {
    return runLefts(widths, 100, 200, format);
}

// Left, centred and right as DrawTextW places a whole line; a line too long for its room
// starts at the left edge.
TEST(RunLefts, asOneLineDrawnWhole) {
    using L = std::vector<int>;
    constexpr unsigned left = 36, centre = 37, right = 38, centreEllipsis = 32805;
    EXPECT_EQ(lefts({30, 20, 10}, left), (L{100, 130, 150}));
    EXPECT_EQ(lefts({30, 20, 10}, centre), (L{120, 150, 170}));
    EXPECT_EQ(lefts({30, 21}, centre), (L{124, 154})) << "half a pixel to the left";
    EXPECT_EQ(lefts({30, 20, 10}, right), (L{140, 170, 190}));
    EXPECT_EQ(lefts({60, 33}, centreEllipsis), (L{103, 163})) << "a cut line is centred as drawn";
    EXPECT_EQ(lefts({60, 50, 10}, right), (L{100, 160, 210})) << "too long";
    EXPECT_EQ(lefts({}, centre), L{});
}

// Where an ellipsis goes: the first run the line does not fit in.
TEST(OverflowingRun, theFirstRunPastTheRoom) {
    const std::pair<std::vector<int>, size_t> cases[] = {
        {{60, 40}, 2},     // exactly fits
        {{60, 41, 10}, 1}, // the second
        {{120, 10}, 0},    // the first
        {{}, 0},
        {{0, 100, 1}, 2},
    };
    for (const auto& [widths, run] : cases) EXPECT_EQ(overflowingRun(widths, 100), run);
}

} // namespace
