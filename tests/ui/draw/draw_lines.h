// Test helpers: each recorded primitive call as one line of text, and the expected lines of the
// composite primitives, so that an expectation reads like a table of what must be drawn.
//   fill L T R B colour
//   box L T R B rCORNER fill/border
//   text L T R B font colour FORMAT the text
//   dot X Y colour
//   crosshair X Y
//   disc L T R B cs16|cs2|none
//   ring L T R B rCORNER colour wPEN
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "../../support/views.h"
#include "base/settings.h"
#include "servers/catalogue.h"
#include "ui/draw/canvas.h"
#include "ui/draw/frame.h"
#include "ui/draw/primitives_record_host.h"
#include "ui/draw/theme.h"
#include "ui/view/elements.h"
#include "ui/view/scale.h"

namespace lines {

using Lines = std::vector<std::string>;

inline std::string colorName(Color c) {
    struct Named {
        Color Value;
        const char* Name;
    };
    static const Named names[] = {
        {colorBg, "bg"},         {colorHeader, "header"}, {colorPanel, "panel"},
        {colorCard, "card"},     {colorCardHi, "cardHi"}, {colorBorder, "border"},
        {colorText, "text"},     {colorMuted, "muted"},   {colorBlue, "blue"},
        {colorOrange, "orange"}, {colorGreen, "green"},   {colorRed, "red"},
    };
    for (const Named& n : names) {
        if (n.Value == c) {
            return n.Name;
        }
    }
    char hex[16];
    std::snprintf(hex, sizeof hex, "#%06x", c);
    return hex;
}

// The kit a test draws with at dpi: the recorder's font tokens (height and weight) and the
// host's icon tokens. Made once per DPI and kept for the whole run.
inline const PaintKit& testKit(int dpi = 96) {
    static std::map<int, PaintKit>& kits = *new std::map<int, PaintKit>;
    auto found = kits.find(dpi);
    if (found == kits.end()) found = kits.emplace(dpi, makePaintKit(dpi)).first;
    return found->second;
}

// The canvas a test draws on: the recorder, with the test kit of that DPI.
inline const Canvas* canvas(int dpi = 96) {
    static std::map<int, Canvas>& canvases = *new std::map<int, Canvas>;
    auto found = canvases.find(dpi);
    if (found == canvases.end()) found = canvases.emplace(dpi, Canvas{nullptr, &testKit(dpi)}).first;
    return &found->second;
}

// A font by the name of its role in the test kit of dpi.
inline std::string fontName(FontHandle f, int dpi = 96) {
    static const char* names[fontCount] = {"title", "heading", "body", "bodyBold", "small", "label"};
    if (f == nullptr) {
        return "null";
    }
    for (int i = 0; i < fontCount; ++i) {
        if (testKit(dpi).Fonts[i] == f) return names[i];
    }
    return "font?";
}

inline std::string iconName(IconHandle icon) {
    if (icon == nullptr) return "none";
    if (icon == testKit().TileIcons[0]) return "cs16";
    if (icon == testKit().TileIcons[1]) return "cs2";
    return "icon?";
}

inline std::string rect(int l, int t, int r, int b) {
    return std::to_string(l) + " " + std::to_string(t) + " " + std::to_string(r) + " " +
           std::to_string(b);
}

inline std::string render(const DrawCall& c) {
    if (c.Op == "fillRect") {
        return "fill " + rect(c.Left, c.Top, c.Right, c.Bottom) + " " + colorName(c.Fill);
    }
    if (c.Op == "roundBox") {
        return "box " + rect(c.Left, c.Top, c.Right, c.Bottom) + " r" + std::to_string(c.Corner) +
               " " + colorName(c.Fill) + "/" + colorName(c.Border);
    }
    if (c.Op == "drawText") {
        return "text " + rect(c.Left, c.Top, c.Right, c.Bottom) + " " + fontName(c.Font) + " " +
               colorName(c.Fill) + " " + std::to_string(c.Format) + " " + c.Text;
    }
    // A dot and the logo are recorded by their ellipse and ring; a line shows the centre.
    if (c.Op == "dot") {
        return "dot " + std::to_string((c.Left + c.Right) / 2) + " " +
               std::to_string((c.Top + c.Bottom) / 2) + " " + colorName(c.Fill);
    }
    if (c.Op == "crosshair") {
        return "crosshair " + std::to_string((c.Left + c.Right) / 2) + " " +
               std::to_string((c.Top + c.Bottom) / 2);
    }
    if (c.Op == "ring") {
        return "ring " + rect(c.Left, c.Top, c.Right, c.Bottom) + " r" + std::to_string(c.Corner) +
               " " + colorName(c.Border) + " w" + std::to_string(c.Pen);
    }
    if (c.Op == "iconDisc") {
        return "disc " + rect(c.Left, c.Top, c.Right, c.Bottom) + " " + iconName(c.Icon);
    }
    return "? " + c.Op;
}

// Everything drawn since the last call, as lines; the log is emptied.
inline Lines take() {
    Lines out;
    for (const DrawCall& c : drawLog()) {
        out.push_back(render(c));
    }
    drawLog().clear();
    return out;
}

inline Lines join(std::initializer_list<Lines> parts) {
    Lines out;
    for (const Lines& p : parts) {
        out.insert(out.end(), p.begin(), p.end());
    }
    return out;
}

// --- the composite primitives, as the base calls they are made of ---

inline Lines button(int l, int t, int r, int b, const std::string& label, bool active,
                    const std::string& accent, unsigned format = 37) {
    std::string colours = active ? accent + "/" + accent : "card/border";
    return {"box " + rect(l, t, r, b) + " r10 " + colours,
            "text " + rect(l, t, r, b) + " label text " + std::to_string(format) + " " + label};
}

// The sidebar's update button: inactive, its label cut with an ellipsis when it does not fit.
inline Lines updateButton(const std::string& label) {
    return button(31, 687, 279, 721, label, false, "", 32805);
}

inline Lines gameIcon(int l, int t, int r, int b, const std::string& icon, bool selected,
                      const std::string& accent) {
    return {"box " + rect(l, t, r, b) + " r10 " + (selected ? "cardHi/" : "header/") + accent,
            "disc " + rect(l, t, r, b) + " " + icon};
}

inline Lines gameCard(int l, int t, int r, int b, const std::string& title,
                      const std::string& subtitle, const std::string& icon, bool selected,
                      const std::string& accent) {
    return join({{"box " + rect(l, t, r, b) + " r13 " +
                  (selected ? "cardHi/" + accent : std::string("card/border"))},
                 gameIcon(l + 10, t + 8, l + 56, t + 54, icon, selected, accent),
                 {"text " + rect(l + 68, t + 9, r - 8, t + 34) + " bodyBold text 36 " + title,
                  "text " + rect(l + 68, t + 33, r - 8, t + 56) + " small muted 32804 " +
                      subtitle}});
}

// --- page parts that repeat ---

inline const Lines footerIdle = {
    "text 324 696 760 724 small green 36 ● Automatické obnovenie serverov je aktívne",
    "text 760 696 1138 724 small muted 38 Tolvane Dev Team · kavrin",
};

// A server row: panel, status dot, name, "host:port", then the layout's texts, then the connect
// button in the accent of the server's own game.
inline Lines serverRow(int top, int64_t index, const std::string& dotColour, const Lines& texts) {
    const Server& s = servers[index];
    std::string accent = s.Game == gameCS2 ? "orange" : "blue";
    return join({{"box " + rect(324, top, 1138, top + 52) + " r11 panel/border",
                  "dot 341 " + std::to_string(top + 26) + " " + dotColour,
                  "text " + rect(357, top + 4, 630, top + 28) + " bodyBold text 32804 " + s.Name,
                  "text " + rect(357, top + 28, 630, top + 47) + " small muted 36 " + s.Host +
                      ":" + std::to_string(s.Port)},
                 texts, button(968, top + 7, 1122, top + 45, "PRIPOJIŤ", true, accent)});
}

inline Lines compactRow(int top, int64_t index, const std::string& dotColour,
                        const std::string& line) {
    return serverRow(top, index, dotColour,
                     {"text " + rect(648, top + 8, 927, top + 44) + " small muted 32804 " + line});
}

inline Lines detailedRow(int top, int64_t index, const std::string& dotColour,
                         const std::string& map, const std::string& players,
                         const std::string& ping) {
    return serverRow(top, index, dotColour,
                     {"text " + rect(648, top + 8, 760, top + 44) + " body text 32804 " + map,
                      "text " + rect(780, top + 8, 846, top + 44) + " bodyBold text 32804 " + players,
                      "text " + rect(862, top + 8, 925, top + 44) + " body muted 32804 " + ping});
}

// Compares line by line so that a failure names the first line that differs.
inline void expectLines(const Lines& actual, const Lines& expected) {
    size_t n = std::min(actual.size(), expected.size());
    for (size_t i = 0; i < n; ++i) {
        if (actual[i] != expected[i]) {
            ADD_FAILURE() << "line " << i << "\n  actual:   " << actual[i]
                          << "\n  expected: " << expected[i];
            return;
        }
    }
    EXPECT_EQ(actual.size(), expected.size()) << "line count differs; first extra line: "
                                              << (actual.size() > n ? actual[n] : expected[n]);
}

// The update button's label for a state that puts the build's version in front.
inline std::string versionLabel(const std::string& tail) {
    return std::string("v") + appVersion + tail;
}

// The list position of the first element of kind; the list's size when there is none.
inline size_t firstOf(const Elements& list, ElementKind kind) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].Kind == kind) return i;
    }
    return list.size();
}

// Draws the shown elements of the view's list from position from up to (not including) to,
// as the frame draws them.
inline void drawRange(const Elements& list, size_t from, size_t to) {
    for (size_t i = from; i < to && i < list.size(); ++i) {
        if (list[i].Shown) drawElement(canvas(), list[i]);
    }
}

// Each part of the window as a test draws it, from the view's elements: the header (up to the
// sidebar's panel), the sidebar (up to its update button), the page with the footer under it,
// the footer alone, the server rows with their buttons, the player card.
inline void drawHeaderOf(const View& v) {
    const Elements list = elements(v);
    drawRange(list, 0, firstOf(list, ElementKind::SidebarPanel));
}
inline void drawSidebarOf(const View& v) {
    const Elements list = elements(v);
    drawRange(list, firstOf(list, ElementKind::SidebarPanel), firstOf(list, ElementKind::UpdateButton) + 1);
}
inline void drawPageOf(const View& v) {
    const Elements list = elements(v);
    drawRange(list, firstOf(list, ElementKind::UpdateButton) + 1, firstOf(list, ElementKind::Footer) + 1);
}
inline void drawFooterOf(const View& v) {
    const Elements list = elements(v);
    drawRange(list, firstOf(list, ElementKind::Footer), firstOf(list, ElementKind::Footer) + 1);
}
inline void drawRowsOf(const View& v) {
    for (const Element& e : elements(v)) {
        if (e.Shown && (e.Kind == ElementKind::ServerRow || e.Kind == ElementKind::ConnectButton)) {
            drawElement(canvas(), e);
        }
    }
}
inline void drawCardOf(const View& v) {
    const Elements list = elements(v);
    drawRange(list, firstOf(list, ElementKind::PlayerCard), list.size());
}
inline void drawFrameOf(const View& v, int dpi = 96) {
    drawFrame(canvas(dpi), elements(v), v.FocusCues, scaled(1180, dpi), scaled(760, dpi));
}

// A fixture with an empty log.
struct DrawTest : ::testing::Test {
    void SetUp() override { drawLog().clear(); }
    void TearDown() override { drawLog().clear(); }
};

} // namespace lines
