// The display scale: the one rounding rule as a table, and its inverse for the mouse against
// every click target.
#include <gtest/gtest.h>

#include <cstdint>

#include "../../support/views.h"
#include "ui/view/elements.h"
#include "ui/view/scale.h"

namespace {

const int dpis[] = {96, 120, 144, 168, 192};

struct ScaleCase {
    int Dpi;
    int Layout;
    int Device;
};

// Halves round up: 2.5 → 3 at 120, 4.5 → 5 and 19.5 → 20 at 144, 3.5 → 4 at 168.
const ScaleCase scaleCases[] = {
    {96, 0, 0},      {96, 1, 1},      {96, 1179, 1179}, {96, -3, -3},
    {120, 1, 1},     {120, 2, 3},     {120, 4, 5},      {120, 11, 14},    {120, 1180, 1475},
    {120, 760, 950}, {120, -2, -2},
    {144, 1, 2},     {144, 2, 3},     {144, 3, 5},      {144, 11, 17},    {144, 13, 20},
    {144, 1180, 1770}, {144, 760, 1140}, {144, -1, -1}, {144, -3, -4},
    {168, 1, 2},     {168, 2, 4},     {168, 4, 7},      {168, 11, 19},    {168, 1180, 2065},
    {168, 760, 1330},
    {192, 1, 2},     {192, 11, 22},   {192, 1180, 2360}, {192, 760, 1520}, {192, -5, -10},
};

TEST(Scale, coordinatesRoundHalfUp) {
    for (const ScaleCase& c : scaleCases) {
        EXPECT_EQ(scaled(c.Layout, c.Dpi), c.Device) << c.Layout << " at " << c.Dpi;
    }
}

TEST(Scale, penWidthsScaleButKeepOneDevicePixel) {
    struct PenCase {
        int Dpi;
        int One; // a 1-pixel border
        int Two; // the logo's 2-pixel pen
    } cases[] = {{72, 1, 2}, {96, 1, 2}, {120, 1, 3}, {144, 2, 3}, {168, 2, 4}, {192, 2, 4}};
    for (const PenCase& c : cases) {
        EXPECT_EQ(penWidth(1, c.Dpi), c.One) << c.Dpi;
        EXPECT_EQ(penWidth(2, c.Dpi), c.Two) << c.Dpi;
    }
}

// Edges are mapped one by one: two rectangles that touch still touch, with no gap and no
// overlap, and a width is the difference of its two rounded edges, not its own rounded width.
TEST(Scale, touchingRectanglesStayTouchingWithoutGapOrOverlap) {
    for (int dpi : dpis) {
        for (int a = 0; a < 40; ++a) {
            for (int b = a; b < a + 30; ++b) {
                const Rect left = scaledRect({a, 0, b, 1}, dpi);
                const Rect right = scaledRect({b, 0, b + 17, 1}, dpi);
                ASSERT_EQ(left.Right, right.Left) << a << " " << b << " at " << dpi;
            }
        }
    }
    struct WidthCase {
        int Dpi;
        int Left;
        int Right;
        int Device; // scaled(Right) - scaled(Left)
    } widths[] = {
        {144, 0, 1, 2},  // 1.5 wide: its right edge 1.5 rounds up
        {144, 1, 2, 1},  // 1.5 wide too: 2 - 1 (edges 1.5 → 2 and 3)
        {144, 1, 3, 3},  // 3 wide, exactly
        {144, 3, 4, 1},  // edges 4.5 → 5 and 6
        {120, 0, 2, 3},  // 2.5 → 3
        {120, 2, 4, 2},  // edges 2.5 → 3 and 5
        {168, 1, 2, 2},  // edges 1.75 → 2 and 3.5 → 4
        {96, 7, 19, 12},
    };
    for (const WidthCase& c : widths) {
        const Rect r = scaledRect({c.Left, 0, c.Right, 1}, c.Dpi);
        EXPECT_EQ(r.Right - r.Left, c.Device) << c.Left << ".." << c.Right << " at " << c.Dpi;
    }
    // The window's own neighbours: the footer's two texts, the header band and its rule.
    for (int dpi : dpis) {
        EXPECT_EQ(scaledRect(footerNotice, dpi).Right, scaledRect(footerCredit, dpi).Left);
        EXPECT_EQ(scaledRect(headerRule, dpi).Bottom, scaledRect(headerBand, dpi).Bottom);
    }
}

TEST(Scale, layoutCoordinateIsTheInverseOfTheEdgeMapping) {
    for (int dpi : dpis) {
        for (int v = -40; v <= 1200; ++v) {
            int edge = scaled(v, dpi);
            ASSERT_EQ(layoutCoordinate(edge, dpi), v) << v << " at " << dpi;
            // Every device pixel up to the next edge still belongs to v.
            ASSERT_EQ(layoutCoordinate(scaled(v + 1, dpi) - 1, dpi), v) << v << " at " << dpi;
        }
        EXPECT_EQ(toLayoutPoint(scaled(1180, dpi) - 1, scaled(760, dpi) - 1, dpi).X, 1179);
    }
}

TEST(Scale, layoutCoverReachesTheLastDevicePixelAndNoFurther) {
    for (int dpi : dpis) {
        EXPECT_EQ(layoutCover(scaled(1180, dpi), dpi), 1180) << dpi;
        for (int w = 1; w < 3000; ++w) {
            int cover = layoutCover(w, dpi);
            ASSERT_GE(scaled(cover, dpi), w) << w << " at " << dpi;
            ASSERT_LT(scaled(cover - 1, dpi), w) << w << " at " << dpi;
        }
    }
}

// Every device pixel on the border of a drawn target, mapped back, hits that target; the pixel
// just left of or above it does not.
TEST(Scale, everyDrawnEdgePixelOfATargetHitsIt) {
    const std::pair<Game, Page> views[] = {{gameCS16, pageOverview}, {gameCS16, pageServers},
                                           {gameCS16, pageTools},    {gameCS2, pageOverview},
                                           {gameCS2, pageServers}};
    for (int dpi : dpis) {
        for (auto [game, page] : views) {
            View view = viewOf({.SelectedGame = game, .ActivePage = page});
            for (const Element& t : elements(view)) {
                if (!t.Shown || t.Role == ElementRole::Text) continue;
                SCOPED_TRACE(testing::Message() << dpi << " DPI, target " << t.Area.Left << ","
                                                << t.Area.Top);
                const Rect d = scaledRect(t.Area, dpi); // painted: [Left, Right) × [Top, Bottom)
                auto hits = [&](int x, int y) {
                    Point p = toLayoutPoint(x, y, dpi);
                    return pointIn(t.Area, p.X, p.Y);
                };
                for (int x = d.Left; x < d.Right; ++x) {
                    ASSERT_TRUE(hits(x, d.Top) && hits(x, d.Bottom - 1)) << "x " << x;
                }
                for (int y = d.Top; y < d.Bottom; ++y) {
                    ASSERT_TRUE(hits(d.Left, y) && hits(d.Right - 1, y)) << "y " << y;
                }
                EXPECT_FALSE(hits(d.Left - 1, d.Top));
                EXPECT_FALSE(hits(d.Left, d.Top - 1));
                // The first target at the corners is this one: nothing else covers it.
                for (auto [x, y] : {std::pair{d.Left, d.Top}, {d.Right - 1, d.Bottom - 1}}) {
                    Point p = toLayoutPoint(x, y, dpi);
                    EXPECT_EQ(hitTest(p.X, p.Y, elements(view)), t.Does);
                }
            }
        }
    }
}

} // namespace
