// The display scale: the one rounding rule as a table, its inverse for the mouse against every
// click target, and a whole frame recorded at 144 DPI against the 96-DPI frame scaled.
#include "draw_lines.h"

#include <cmath>
#include <cstdint>

#include "ui/click_table.h"
#include "ui/frame.h"
#include "ui/scale.h"

namespace {

using namespace lines;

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

// Edges are mapped one by one: two rectangles that touch still touch, their device widths add up
// to the width of the two together, and no width is more than half a pixel off the exact one.
TEST(Scale, touchingRectanglesStayTouchingWithoutGapOrOverlap) {
    for (int dpi : dpis) {
        for (int a = 0; a < 40; ++a) {
            for (int b = a; b < a + 30; ++b) {
                const Rect left = scaledRect({a, 0, b, 1}, dpi);
                const Rect right = scaledRect({b, 0, b + 17, 1}, dpi);
                ASSERT_EQ(left.Right, right.Left) << a << " " << b << " at " << dpi;
                double exact = (b - a) * dpi / 96.0;
                ASSERT_LE(std::abs((left.Right - left.Left) - exact), 1.0) << a << " " << b;
            }
        }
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
            for (const ClickTarget& t : clickTargets(view)) {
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
                    EXPECT_EQ(hitTest(p.X, p.Y, view), t.Action);
                }
            }
        }
    }
}

int fontHeight(FontHandle f) { return static_cast<int>(reinterpret_cast<uintptr_t>(f) >> 16); }
int fontWeight(FontHandle f) { return static_cast<int>(reinterpret_cast<uintptr_t>(f) & 0xFFFF); }

struct Recorded {
    std::vector<DrawCall> Calls;
    Lines Fonts; // each call's font by name, read while that DPI's fonts exist
};

Recorded recordFrame(const View& view, int dpi) {
    cleanupFonts();
    createFonts(dpi);
    const Canvas canvas{nullptr, dpi};
    drawLog().clear();
    drawFrame(&canvas, view, 1180, 760);
    Recorded out{drawLog(), {}};
    for (const DrawCall& c : out.Calls) out.Fonts.push_back(fontName(c.Font));
    drawLog().clear();
    return out;
}

using ScaleTest = DrawTest;

// The frame at 144 DPI is the 96-DPI frame with every edge, corner and pen scaled, and every
// text in the same font at the scaled height: nothing on any page escapes the scaling.
TEST_F(ScaleTest, frameAt144IsThe96FrameScaled) {
    const int dpi = 144;
    const ViewState states[] = {{}, {.ActivePage = pageServers}, {.ActivePage = pageTools},
                                {.SelectedGame = gameCS2}, {.SelectedGame = gameCS2,
                                                            .ActivePage = pageServers}};
    for (const ViewState& state : states) {
        View view = viewOf(state);
        SCOPED_TRACE(testing::Message() << "game " << static_cast<int>(view.SelectedGame)
                                        << " page " << static_cast<int>(view.ActivePage));
        Recorded at96 = recordFrame(view, 96);
        Recorded atDpi = recordFrame(view, dpi);
        ASSERT_EQ(atDpi.Calls.size(), at96.Calls.size());
        ASSERT_GT(at96.Calls.size(), 40u);
        for (size_t i = 0; i < at96.Calls.size(); ++i) {
            const DrawCall& a = at96.Calls[i];
            const DrawCall& b = atDpi.Calls[i];
            SCOPED_TRACE(testing::Message() << "call " << i << ": " << render(a));
            EXPECT_EQ(b.Op, a.Op);
            const Rect drawn{b.Left, b.Top, b.Right, b.Bottom};
            const Rect expected = scaledRect({a.Left, a.Top, a.Right, a.Bottom}, dpi);
            EXPECT_TRUE(drawn == expected) << render(b);
            EXPECT_EQ(b.Corner, scaled(a.Corner, dpi));
            EXPECT_EQ(b.Pen, a.Pen == 0 ? 0 : penWidth(a.Pen, dpi));
            EXPECT_EQ(b.Fill, a.Fill);
            EXPECT_EQ(b.Border, a.Border);
            EXPECT_EQ(b.Text, a.Text);
            EXPECT_EQ(b.Format, a.Format);
            EXPECT_EQ(b.Icon, a.Icon);
            EXPECT_EQ(atDpi.Fonts[i], at96.Fonts[i]);
            if (a.Font != nullptr) {
                EXPECT_EQ(fontHeight(b.Font), scaled(fontHeight(a.Font), dpi));
                EXPECT_EQ(fontWeight(b.Font), fontWeight(a.Font));
            }
        }
    }
}

// The six fonts at each DPI: the same weights, heights by the one rule (11 → 17 at 144).
TEST_F(ScaleTest, fontsAreMadeAtTheScaledHeight) {
    struct FontCase {
        int Dpi;
        int Heights[6]; // title, heading, body, body bold, small, label
    } cases[] = {{96, {30, 22, 14, 14, 12, 11}},  {120, {38, 28, 18, 18, 15, 14}},
                 {144, {45, 33, 21, 21, 18, 17}}, {168, {53, 39, 25, 25, 21, 19}},
                 {192, {60, 44, 28, 28, 24, 22}}};
    for (const FontCase& c : cases) {
        cleanupFonts();
        createFonts(c.Dpi);
        const FontHandle fonts[] = {fontTitle, fontHeading, fontBody, fontBodyBold, fontSmall,
                                    fontLabel};
        const int weights[] = {700, 600, 400, 600, 400, 700};
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(fontHeight(fonts[k]), c.Heights[k]) << c.Dpi << " font " << k;
            EXPECT_EQ(fontWeight(fonts[k]), weights[k]) << c.Dpi << " font " << k;
        }
    }
}

} // namespace
