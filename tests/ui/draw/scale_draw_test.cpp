// A whole frame recorded at 144 DPI against the 96-DPI frame scaled, and the fonts of each DPI.
#include "draw_lines.h"

#include <cstdint>

namespace {

using namespace lines;

int fontHeight(FontHandle f) { return static_cast<int>(reinterpret_cast<uintptr_t>(f) >> 16); }
int fontWeight(FontHandle f) { return static_cast<int>(reinterpret_cast<uintptr_t>(f) & 0xFFFF); }

struct Recorded {
    std::vector<DrawCall> Calls;
    Lines Fonts; // each call's font by the name of its role in that DPI's kit
};

Recorded recordFrame(const View& view, int dpi) {
    drawLog().clear();
    drawFrame(canvas(dpi), elements(view), view.FocusCues, 1180, 760);
    Recorded out{drawLog(), {}};
    for (const DrawCall& c : out.Calls) out.Fonts.push_back(fontName(c.Font, dpi));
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
        PaintKit kit = makePaintKit(c.Dpi);
        const int weights[] = {700, 600, 400, 600, 400, 700};
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(fontHeight(kit.Fonts[k]), c.Heights[k]) << c.Dpi << " font " << k;
            EXPECT_EQ(fontWeight(kit.Fonts[k]), weights[k]) << c.Dpi << " font " << k;
        }
        freePaintKit(kit);
    }
}

} // namespace
