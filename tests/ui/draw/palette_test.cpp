// The palettes: the launcher's own whatever the system's colours, and under a contrast theme
// nothing but the system's, each where a contrast theme puts it, on every page.
#include "draw_lines.h"

#include <set>

#include "ui/draw/palette.h"

namespace {

using namespace lines;

// Eight colours no page of the launcher's own uses, one per system colour.
const SystemColors night{rgb(1, 2, 3),    rgb(250, 251, 252), rgb(20, 21, 22),  rgb(230, 231, 232),
                         rgb(90, 40, 200), rgb(11, 12, 13),   rgb(120, 200, 250), rgb(140, 141, 142)};

std::vector<Color> everyColor(const Palette& p) {
    std::vector<Color> all = {p.Background, p.HeaderBand, p.HeaderRule, p.LogoRing, p.LogoStrokes, p.Panel,
                              p.Card, p.CardHi, p.Border, p.Tile, p.TileSelected, p.DiscFill, p.DiscRim, p.Text,
                              p.Muted, p.Lead, p.Link, p.NoticeGood, p.NoticeWaiting, p.Button.Fill,
                              p.Button.Border, p.Button.Text, p.SelectedCard, p.SelectedText, p.SelectedMuted,
                              p.FocusRing};
    for (int t = 0; t < toneCount; ++t) {
        for (Color c : {p.Accent[t], p.SelectedBorder[t], p.FilledButton[t].Fill, p.FilledButton[t].Border,
                        p.FilledButton[t].Text, p.SelectedButton[t].Fill, p.SelectedButton[t].Border,
                        p.SelectedButton[t].Text, p.Mark[t]}) {
            all.push_back(c);
        }
    }
    return all;
}

// A canvas drawing with palette at 96 DPI.
struct PaletteCanvas {
    PaintKit Kit;
    Canvas Target;

    explicit PaletteCanvas(const Palette& palette) : Kit(testKit()), Target{nullptr, &Kit} { Kit.Colors = palette; }
};

// Every colour a recorded call drew with, but the game icons' discs (pictures on their own light
// backdrop, which must be the launcher's near-white).
std::set<Color> colorsDrawn() {
    std::set<Color> used;
    for (const DrawCall& c : drawLog()) {
        if (c.Op == "iconDisc") {
            EXPECT_EQ(c.Fill, colorDiscFill);
        }
        if (c.Op != "ring" && c.Op != "iconDisc") used.insert(c.Fill);
        if (c.Op == "roundBox" || c.Op == "ring" || c.Op == "crosshair" || c.Op == "iconDisc") used.insert(c.Border);
    }
    return used;
}

View withCard(ViewState s) {
    View view = viewOf(s);
    view.CardServer = s.SelectedGame == gameCS2 ? 7 : 0;
    view.Card.Players = {DetailState::Answered, {{"Ďuro", 12, 754}}, {}};
    return view;
}

using PaletteTest = DrawTest;

TEST_F(PaletteTest, withoutAContrastThemeTheLaunchersOwnWhateverTheSystemsColours) {
    EXPECT_EQ(everyColor(paletteFor(false, night)), everyColor(ownPalette()));
    EXPECT_EQ(everyColor(paletteFor(false, SystemColors{})), everyColor(ownPalette()));
    EXPECT_EQ(ownPalette().Background, colorBg);
    EXPECT_EQ(ownPalette().FilledButton[toneIndex(Tone::CS16)].Fill, colorBlue);
    EXPECT_EQ(everyColor(PaintKit{}.Colors), everyColor(ownPalette())) << "a kit starts in the own palette";
}

TEST_F(PaletteTest, aContrastThemePutsEachSystemColourWhereItBelongs) {
    const Palette p = paletteFor(true, night);
    const int cs16 = toneIndex(Tone::CS16);
    struct Case {
        Color Got;
        Color Expected;
        const char* What;
    };
    const Case cases[] = {
        {p.Background, night.Window, "the window"},
        {p.Panel, night.Window, "a panel"},
        {p.Card, night.Window, "a card"},
        {p.HeaderBand, night.Window, "the header"},
        {p.Text, night.WindowText, "text"},
        {p.Border, night.WindowText, "a border"},
        {p.HeaderRule, night.WindowText, "the header's rule"},
        {p.Button.Fill, night.ButtonFace, "a button"},
        {p.Button.Text, night.ButtonText, "a button's label"},
        {p.FilledButton[cs16].Fill, night.ButtonFace, "a filled button: a button like any other"},
        {p.FilledButton[cs16].Text, night.ButtonText, "a filled button's label"},
        {p.SelectedButton[cs16].Fill, night.Highlight, "the shown page's button"},
        {p.SelectedButton[cs16].Text, night.HighlightText, "its label"},
        {p.SelectedCard, night.Highlight, "the selected game's card"},
        {p.SelectedText, night.HighlightText, "its title"},
        {p.SelectedMuted, night.HighlightText, "its subtitle"},
        {p.FocusRing, night.Highlight, "the focus mark"},
        {p.Link, night.HotLight, "the link"},
        {p.Muted, night.GrayText, "secondary text"},
        {p.Accent[cs16], night.WindowText, "an accent"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Got, c.Expected) << c.What;
    }
}

TEST_F(PaletteTest, onlineOfflineAndNotYetKnownKeepThreeDots) {
    const Palette p = paletteFor(true, night);
    const Color good = p.Mark[toneIndex(Tone::Good)];
    const Color bad = p.Mark[toneIndex(Tone::Bad)];
    const Color waiting = p.Mark[toneIndex(Tone::Waiting)];
    EXPECT_NE(good, bad);
    EXPECT_NE(good, waiting);
    EXPECT_NE(bad, waiting);
    EXPECT_NE(good, night.Window) << "every dot stands out from the row's fill";
    EXPECT_NE(bad, night.Window);
    EXPECT_NE(waiting, night.Window);
}

// Every page, with the focus mark and a player card shown, drawn in a contrast theme: every
// colour is one of the system's (the icons' discs aside); in the launcher's own palette, none is.
TEST_F(PaletteTest, everyPageInAContrastThemeUsesOnlyTheSystemsColours) {
    const std::set<Color> system = {night.Window,    night.WindowText,    night.ButtonFace, night.ButtonText,
                                    night.Highlight, night.HighlightText, night.HotLight,   night.GrayText};
    const PaletteCanvas contrast(paletteFor(true, night));
    const PaletteCanvas own(paletteFor(false, night));
    for (Game game : {cs16, cs2}) {
        for (Page page : {ov, sv, tl}) {
            ViewState s = mixed(game, page);
            s.Paths = {"C:\\Steam", "C:\\Hry\\cs16", ""};
            s.FocusCues = true;
            s.Focus = {ActionKind::ShowServers};
            const View view = withCard(s);
            SCOPED_TRACE(testing::Message() << "game " << static_cast<int>(game) << ", page " << static_cast<int>(page));
            drawLog().clear();
            drawFrame(&contrast.Target, elements(view), view.FocusCues, 1180, 760);
            for (Color c : colorsDrawn()) {
                EXPECT_TRUE(system.count(c)) << "a colour not the system's: " << colorName(c);
            }
            drawLog().clear();
            drawFrame(&own.Target, elements(view), view.FocusCues, 1180, 760);
            for (Color c : colorsDrawn()) {
                EXPECT_FALSE(system.count(c)) << "the own palette drew a system colour: " << colorName(c);
            }
        }
    }
}

TEST_F(PaletteTest, theServersPageInAContrastTheme) {
    const PaletteCanvas contrast(paletteFor(true, night));
    ViewState s = mixed(cs16, sv);
    drawLog().clear();
    const View view = viewOf(s);
    drawFrame(&contrast.Target, elements(view), view.FocusCues, 1180, 760);
    auto find = [](const std::string& op, int left, int top) -> const DrawCall* {
        for (const DrawCall& c : drawLog()) {
            if (c.Op == op && c.Left == left && c.Top == top) return &c;
        }
        return nullptr;
    };
    auto text = [](const std::string& t) -> const DrawCall* {
        for (const DrawCall& c : drawLog()) {
            if (c.Op == "drawText" && c.Text == t) return &c;
        }
        return nullptr;
    };
    ASSERT_TRUE(find("fillRect", 0, 0));
    EXPECT_EQ(find("fillRect", 0, 0)->Fill, night.Window) << "the background";
    ASSERT_TRUE(find("roundBox", 31, 166));
    EXPECT_EQ(find("roundBox", 31, 166)->Fill, night.Highlight) << "the selected game's card";
    EXPECT_EQ(find("roundBox", 31, 236)->Fill, night.Window) << "the other game's card";
    ASSERT_TRUE(text("Counter-Strike 1.6") && text("Counter-Strike 2"));
    EXPECT_EQ(text("Counter-Strike 1.6")->Fill, night.HighlightText);
    EXPECT_EQ(text("Counter-Strike 2")->Fill, night.WindowText);
    ASSERT_TRUE(text("KAVRIN"));
    EXPECT_EQ(text("KAVRIN")->Fill, night.HotLight) << "the title that opens the web site";
    ASSERT_TRUE(text("PRIPOJIŤ"));
    EXPECT_EQ(text("PRIPOJIŤ")->Fill, night.ButtonText);
    ASSERT_TRUE(text("offline"));
    EXPECT_EQ(text("offline")->Fill, night.WindowText) << "the offline row says so";
    const DrawCall* onlineDot = find("dot", 336, 257);
    const DrawCall* offlineDot = find("dot", 336, 319);
    ASSERT_TRUE(onlineDot && offlineDot);
    EXPECT_NE(onlineDot->Fill, offlineDot->Fill);
}

} // namespace
