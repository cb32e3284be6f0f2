// The window always fits its screen: the scale for a monitor's DPI, work area and frame, and
// where the window is placed in the work area.
#include <gtest/gtest.h>

#include "ui/view/fit.h"

namespace {

struct FitCase {
    FitInput In;
    Scale Expected;
    const char* What;
};

// Frames as Windows draws a caption and thin borders: 6 × 29 at 96 DPI, 9 × 43 at 144 DPI.
const FitCase fitCases[] = {
    {{96, 1920, 1040, 6, 29}, {96, 96}, "a large screen: the layout's own size"},
    {{144, 2400, 1560, 9, 43}, {144, 96}, "150 % on a screen that holds it: 1770 × 1140"},
    {{96, 1186, 789, 6, 29}, {96, 96}, "fits exactly"},
    {{96, 1186, 788, 6, 29}, {759, 760}, "one pixel too low: one pixel less"},
    {{96, 1185, 789, 6, 29}, {759, 760}, "one pixel too narrow: the proportion costs a row"},
    {{144, 1920, 1040, 9, 43}, {997, 760}, "150 % on a 1080p laptop: 997 rows fill the height"},
    {{96, 1366, 768, 6, 29}, {739, 760}, "1366 × 768 at 100 %: about 97 %"},
    {{96, 1366, 728, 6, 29}, {699, 760}, "the same with a taskbar: 92 %"},
    {{96, 1024, 768, 6, 29}, {655, 760}, "narrow: the width decides"},
    {{96, 320, 240, 6, 29}, {380, 760}, "a screen too small for half the layout: half"},
    {{120, 1600, 986, 8, 36}, {120, 96}, "125 %: 1475 × 950 and its frame fit exactly"},
    {{120, 1600, 900, 8, 36}, {864, 760}, "125 % on 1600 × 900: the height decides"},
    {{192, 2560, 1400, 12, 58}, {1342, 760}, "200 % on a 1440p screen"},
};

TEST(FitScale, theMonitorsOwnWhereTheWindowFitsElseTheLargestThatDoes) {
    for (const FitCase& c : fitCases) {
        EXPECT_EQ(fitScale(c.In), c.Expected)
            << c.What << ": got " << fitScale(c.In).Num << "/" << fitScale(c.In).Den;
    }
}

// Whatever the work area, the window drawn at the scale fits it (down to the smallest scale),
// keeps the layout's proportion within a pixel, and is the largest that fits.
TEST(FitScale, theScaleFitsKeepsTheProportionAndIsTheLargest) {
    for (int dpi : {96, 120, 144, 192}) {
        for (int height = 420; height <= 1600; height += 7) {
            for (int width = 700; width <= 2600; width += 53) {
                const FitInput in{dpi, width, height, 6, 29};
                const Scale s = fitScale(in);
                const int w = scaled(1180, s), h = scaled(760, s);
                SCOPED_TRACE(testing::Message() << dpi << " DPI, " << width << " x " << height);
                ASSERT_LE(w + 6, width);
                ASSERT_LE(h + 29, height);
                ASSERT_LE(std::abs(w * 760 - h * 1180), 1180) << "proportion within a pixel";
                if (s != dpiScale(dpi)) {
                    const Scale larger{h + 1, 760};
                    ASSERT_TRUE(scaled(1180, larger) + 6 > width || h + 1 + 29 > height)
                        << "one row more would still fit";
                }
            }
        }
    }
}

TEST(PlacedInside, movesTheWindowIntoTheWorkAreaWithoutResizingIt) {
    const Rect work{0, 0, 1366, 728};
    struct Case {
        Rect Window;
        Rect Expected;
        const char* What;
    } cases[] = {
        {{100, 50, 1253, 839}, {100, 0, 1253, 789}, "too low: up"}, // 789 rows do not fit 728
        {{100, 50, 1000, 700}, {100, 50, 1000, 700}, "inside: unchanged"},
        {{900, 10, 1800, 500}, {466, 10, 1366, 500}, "off the right edge: left"},
        {{-40, -20, 860, 480}, {0, 0, 900, 500}, "off the top-left corner: in"},
        {{200, 100, 1700, 900}, {0, 0, 1500, 800}, "larger than the work area: corner inside"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(placedInside(c.Window, work), c.Expected) << c.What;
    }
    EXPECT_EQ(placedInside({10, 10, 110, 110}, {1920, 0, 3840, 1040}),
              (Rect{1920, 10, 2020, 110}))
        << "a second monitor's work area";
}

} // namespace
