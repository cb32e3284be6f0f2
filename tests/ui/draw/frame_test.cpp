// The frame: header, sidebar, footer and the update label, drawn from a view.
#include "draw_lines.h"

#include "ui/view/content.h"

namespace {

using namespace lines;

const Lines headerBefore = {
    "fill 0 0 1180 104 header",
    "fill 0 100 1180 104 orange",
    "crosshair 58 50",
    "text 101 12 330 52 title text 36 KAVRIN",
    "text 103 52 360 79 label orange 36 GAME LAUNCHER",
    "box 905 28 1148 76 r12 card/border",
    "dot 925 52 orange",
    "text 943 32 1138 72 label text 32804 STEAM SA OTVORÍ PRI SPUSTENÍ",
};

using FrameTest = DrawTest;

TEST_F(FrameTest, headerShowsSteamStateBeforeAndAfterDetection) {
    drawHeaderOf(viewOf({}));
    expectLines(take(), headerBefore);

    drawHeaderOf(viewOf({.Paths = {"C:\\Steam", "", ""}}));
    Lines after = headerBefore;
    after[6] = "dot 925 52 green";
    after[7] = "text 943 32 1138 72 label text 32804 STEAM KLIENT PRIPRAVENÝ";
    expectLines(take(), after);
}

TEST_F(FrameTest, sidebarForCS16OnTheOverviewBeforeDetection) {
    drawSidebarOf(viewOf({}));
    expectLines(
        take(),
        join({{"box 18 124 292 734 r18 panel/border", "text 32 140 270 163 label orange 36 HRY"},
              gameCard(31, 166, 279, 226, "Counter-Strike 1.6", "7 Kavrin serverov", "cs16", true,
                       "blue"),
              gameCard(31, 236, 279, 296, "Counter-Strike 2", "CS2 server + Steam", "cs2", false,
                       "orange"),
              {"text 32 318 270 340 label muted 36 PONUKA"},
              button(31, 344, 279, 387, "PREHĽAD", true, "blue"),
              button(31, 397, 279, 440, "HERNÉ SERVERY  ·  7", false, "blue"),
              button(31, 450, 279, 493, "SLOVENČINA + TAB", false, "blue"),
              button(31, 503, 279, 546, "KAVRIN WEB", false, "blue"),
              {"text 32 575 270 597 label muted 36 STAV HRY", "dot 39 611 orange",
               "text 53 601 270 623 small text 36 CS 1.6 nenájdené",
               "text 32 662 270 684 small muted 36 Steam integrácia · bez cracku"},
              updateButton(versionLabel(" · AKTUALIZÁCIE"))}));
}

TEST_F(FrameTest, sidebarForCS2OnTheServersPageAfterDetection) {
    drawSidebarOf(viewOf({.SelectedGame = gameCS2,
                                 .ActivePage = pageServers,
                                 .Paths = {"C:\\Steam", "",
                                           "D:\\Games\\Counter-Strike Global Offensive"}}));
    expectLines(
        take(),
        join({{"box 18 124 292 734 r18 panel/border", "text 32 140 270 163 label orange 36 HRY"},
              gameCard(31, 166, 279, 226, "Counter-Strike 1.6", "7 Kavrin serverov", "cs16",
                       false, "blue"),
              gameCard(31, 236, 279, 296, "Counter-Strike 2", "CS2 server + Steam", "cs2", true,
                       "orange"),
              {"text 32 318 270 340 label muted 36 PONUKA"},
              button(31, 344, 279, 387, "PREHĽAD", false, "orange"),
              button(31, 397, 279, 440, "HERNÉ SERVERY  ·  1", true, "orange"),
              // no tools button for Counter-Strike 2
              button(31, 503, 279, 546, "KAVRIN WEB", false, "orange"),
              {"text 32 575 270 597 label muted 36 STAV HRY", "dot 39 611 green",
               "text 53 601 270 623 small text 36 CS2 nainštalované",
               "text 32 662 270 684 small muted 36 Steam integrácia · bez cracku"},
              updateButton(versionLabel(" · AKTUALIZÁCIE"))}));
}

// The status line speaks of the selected game's folder only.
TEST_F(FrameTest, statusLineFollowsTheSelectedGamesFolder) {
    struct Case {
        Game Selected;
        const char* CS16;
        const char* CS2;
        const char* Dot;
        const char* Text;
    } cases[] = {
        {gameCS16, "C:\\HL", "", "dot 39 611 green", "CS 1.6 nainštalované"},
        {gameCS16, "", "C:\\CS2", "dot 39 611 orange", "CS 1.6 nenájdené"},
        {gameCS2, "C:\\HL", "", "dot 39 611 orange", "CS2 nenájdené"},
        {gameCS2, "", "C:\\CS2", "dot 39 611 green", "CS2 nainštalované"},
    };
    for (const Case& c : cases) {
        drawSidebarOf(viewOf({.SelectedGame = c.Selected, .Paths = {"", c.CS16, c.CS2}}));
        Lines drawn = take();
        auto at = std::find(drawn.begin(), drawn.end(), "text 32 575 270 597 label muted 36 STAV HRY");
        ASSERT_LT(at + 2, drawn.end());
        EXPECT_EQ(at[1], c.Dot) << c.Text;
        EXPECT_EQ(at[2], std::string("text 53 601 270 623 small text 36 ") + c.Text);
    }
}

// The label of a newer version: the manifest's text set apart from ours.
std::string available(const std::string& version) {
    return "NOVÁ VERZIA v" + isolated(version);
}

TEST_F(FrameTest, updateButtonLabelForEveryState) {
    struct Case {
        UpdateState State;
        std::string Latest;
        std::string Label;
    } cases[] = {
        {updateIdle, "", versionLabel(" · AKTUALIZÁCIE")},
        {updateChecking, "", "AKTUALIZÁCIE · KONTROLUJEM…"},
        {updateUpToDate, "1.8.1", versionLabel(" · AKTUÁLNA VERZIA")},
        {updateAvailable, " 1.9.0 ", available("1.9.0")}, // outside text is trimmed
        {updateAvailable, "2.0.0-beta", available("2.0.0-beta")},
        {updateAvailable, "v1.9.0", available("1.9.0")}, // the "v" is not doubled
        {updateAvailable, "V1.9.0", available("1.9.0")},
        {updateAvailable, std::string("1.9.0\0junk", 10), available("1.9.0")}, // a NUL ends it
        {updateAvailable, "1.9\x1B[31m", available("1.9")},             // so does any control
        {updateAvailable, "1.9\xC2\x9B" "1", available("1.9")},          // a C1 control too
        {updateAvailable, "2.0\xE2\x80\xAE" "ateb", available("2.0ateb")}, // no reordering
        {updateAvailable, "\xE2\x81\xA6" "2.0\xE2\x81\xA9", available("2.0")}, // isolates
        {updateAvailable, "\xE2\x80\x8B\xEF\xBB\xBF", available("—")},  // nothing visible
        {updateFailed, "", versionLabel(" · SKONTROLOVAŤ UPDATE")},
    };
    for (const Case& c : cases) {
        UpdateManifest manifest;
        manifest.LatestVersion = c.Latest;
        View view = viewOf({.Update = {c.State, manifest}});
        EXPECT_EQ(updateLabel(view), c.Label) << static_cast<int>(c.State);
        drawSidebarOf(view);
        Lines drawn = take();
        // Drawn inactive in every state: only the label changes.
        Lines last(drawn.end() - 2, drawn.end());
        expectLines(last, updateButton(c.Label));
    }
}

TEST_F(FrameTest, footerFollowsTheRefreshFlag) {
    drawFooterOf(viewOf({}));
    expectLines(take(),
                {"text 324 696 760 724 small green 36 ● Automatické obnovenie serverov je aktívne",
                 "text 760 696 1138 724 small muted 38 Tolvane Dev Team · kavrin"});
    drawFooterOf(viewOf({.Refreshing = true}));
    expectLines(take(), {"text 324 696 760 724 small orange 36 ● Obnovujem LIVE stav serverov…",
                         "text 760 696 1138 724 small muted 38 Tolvane Dev Team · kavrin"});
}

// The frame is the background, the header, the sidebar and the page the view shows; the tools
// page with Counter-Strike 2 is shown as the overview, the sidebar agreeing.
TEST_F(FrameTest, frameComposesHeaderSidebarAndTheViewsPage) {
    struct Case {
        Game Selected;
        Page Asked;
    } cases[] = {
        {gameCS16, pageOverview}, {gameCS16, pageServers}, {gameCS16, pageTools},
        {gameCS2, pageOverview},  {gameCS2, pageServers},  {gameCS2, pageTools},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "game " << static_cast<int>(c.Selected) << " page "
                                        << static_cast<int>(c.Asked));
        View view = viewOf({.SelectedGame = c.Selected, .ActivePage = c.Asked});
        drawFrameOf(view);
        Lines frame = take();
        drawHeaderOf(view);
        drawSidebarOf(view);
        drawPageOf(view);
        expectLines(frame, join({{"fill 0 0 1180 760 bg"}, take()}));
    }
}

TEST_F(FrameTest, toolsPageWithCS2ShowsTheOverviewButtonActive) {
    drawFrameOf(viewOf({.SelectedGame = gameCS2, .ActivePage = pageTools}));
    Lines frame = take();
    EXPECT_NE(std::find(frame.begin(), frame.end(), "box 31 344 279 387 r10 orange/orange"),
              frame.end());
    EXPECT_EQ(std::find(frame.begin(), frame.end(), "box 31 450 279 493 r10 card/border"),
              frame.end());
}

// What is clickable is what is drawn: every shown target but the header link (which spans
// texts) is a button or card the frame draws with exactly its rectangle, in every view.
TEST_F(FrameTest, everyTargetIsADrawnBoxOfItsRectangle) {
    for (Game game : {gameCS16, gameCS2}) {
        for (Page page : {pageOverview, pageServers, pageTools}) {
            SCOPED_TRACE(testing::Message() << "game " << static_cast<int>(game) << " page "
                                            << static_cast<int>(page));
            View view = viewOf({.SelectedGame = game, .ActivePage = page});
            drawFrameOf(view);
            Lines drawn = take();
            for (const Element& t : elements(view)) {
                if (!t.Shown || t.Role != ElementRole::Button) continue;
                std::string box = "box " + rect(t.Area.Left, t.Area.Top, t.Area.Right, t.Area.Bottom);
                bool found = std::any_of(drawn.begin(), drawn.end(),
                                         [&](const std::string& l) { return l.rfind(box, 0) == 0; });
                EXPECT_TRUE(found) << box << " for " << (t.Lines.empty() ? "" : t.Lines.front().Text);
            }
        }
    }
}

// The mark: a ring just outside the focused target, drawn last and only with the cues on.
TEST_F(FrameTest, focusMarkIsARingOutsideTheTargetOnlyWithCues) {
    View view = viewOf({.SelectedGame = gameCS16, .ActivePage = pageServers});
    drawFrameOf(view);
    Lines plain = take();
    view.Focus = {ActionKind::Refresh};
    drawFrameOf(view);
    EXPECT_EQ(take(), plain) << "a focus without cues draws today's frame";
    view.FocusCues = true;
    drawFrameOf(view);
    Lines marked = take();
    ASSERT_EQ(marked.size(), plain.size() + 1);
    EXPECT_EQ(marked.back(), "ring 927 140 1141 187 r16 text w2");
    view.Focus = {ActionKind::SelectCS16}; // its ring stays clear of the CS2 card below
    drawFrameOf(view);
    EXPECT_EQ(take().back(), "ring 28 163 282 229 r16 text w2");
    drawFrameOf(view, 144); // the mark scales with the display, as the frame does
    EXPECT_EQ(take().back(), "ring 42 245 423 344 r24 text w3");
    // A focus on a target the view does not show draws no mark.
    drawFrameOf(viewOf({.SelectedGame = gameCS2, .Focus = {ActionKind::ShowTools}, .FocusCues = true}));
    EXPECT_EQ(take().back().rfind("ring", 0), std::string::npos);
}

} // namespace
