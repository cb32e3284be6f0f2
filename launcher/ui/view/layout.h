// Every rectangle of the window, written once: the drawing code and the click table both read
// these, so what is painted and what reacts to a click cannot drift apart.
// Rectangles are left, top, right, bottom in client pixels.
#pragma once
#include <cstdint>

struct Rect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    bool operator==(const Rect&) const = default;
};

struct Point {
    int X = 0;
    int Y = 0;
};

// Inclusive on all four sides: a clickable area is one pixel wider and higher than what GDI
// paints for the same rectangle.
constexpr bool pointIn(const Rect& r, int x, int y) {
    return r.Left <= x && x <= r.Right && r.Top <= y && y <= r.Bottom;
}

// --- the window: the client area that every coordinate below assumes ---
inline constexpr Rect clientArea{0, 0, 1180, 760};

// --- primitives: corners and the insets of game cards and icon tiles ---
inline constexpr int buttonCorner = 10;
inline constexpr int iconTileCorner = 10;
inline constexpr int gameCardCorner = 13;
inline constexpr int tileDiscInset = 5; // the near-white disc inside an icon tile
inline constexpr int tileIconInset = 7; // the game icon inside an icon tile
// A sidebar game card's 46 × 46 icon tile, title and subtitle, by the card's rectangle.
constexpr Rect gameCardTile(const Rect& c) { return {c.Left + 10, c.Top + 8, c.Left + 56, c.Top + 54}; }
constexpr Rect gameCardTitle(const Rect& c) { return {c.Left + 68, c.Top + 9, c.Right - 8, c.Top + 34}; }
constexpr Rect gameCardSubtitle(const Rect& c) { return {c.Left + 68, c.Top + 33, c.Right - 8, c.Top + 56}; }
// The keyboard focus mark: a ring focusRingWidth wide whose outer edge lies focusRingGap outside
// the target, one pixel of the surround showing between them. It reaches 3 pixels into the
// 10-pixel space between neighbouring targets and stays inside the target's own panel.
inline constexpr int focusRingGap = 3;
inline constexpr int focusRingWidth = 2;
inline constexpr int focusRingCorner = 16;
constexpr Rect focusRing(const Rect& t) {
    return {t.Left - focusRingGap, t.Top - focusRingGap, t.Right + focusRingGap, t.Bottom + focusRingGap};
}

// --- header ---
inline constexpr Rect headerBand{0, 0, clientArea.Right, 104};
inline constexpr Rect headerRule{0, 100, clientArea.Right, 104};
inline constexpr Point logoCentre{58, 50};
inline constexpr Rect headerTitle{101, 12, 330, 52};
inline constexpr Rect headerSubtitle{103, 52, 360, 79};
inline constexpr Rect headerBrand{headerTitle.Left, headerTitle.Top, headerSubtitle.Right,
                                  headerSubtitle.Bottom};
// The title and sub-title as a link: the title with a margin, cut at x 330 so the sub-title's
// tail and the logo do not react.
inline constexpr Rect headerLink{88, 8, 330, 82};
inline constexpr Rect steamBox{905, 28, 1148, 76};
inline constexpr int steamBoxCorner = 12;
inline constexpr Point steamDot{925, 52};
inline constexpr Rect steamText{943, 32, 1138, 72};

// --- sidebar ---
inline constexpr Rect sidebarPanel{18, 124, 292, 734};
inline constexpr int sidebarCorner = 18;
inline constexpr Rect sidebarGamesLabel{32, 140, 270, 163};
inline constexpr Rect cardCS16{31, 166, 279, 226};
inline constexpr Rect cardCS2{31, 236, 279, 296};
inline constexpr Rect sidebarMenuLabel{32, 318, 270, 340};
inline constexpr Rect menuOverview{31, 344, 279, 387};
inline constexpr Rect menuServers{31, 397, 279, 440};
inline constexpr Rect menuTools{31, 450, 279, 493};
inline constexpr Rect menuWeb{31, 503, 279, 546};
inline constexpr Rect sidebarStatusLabel{32, 575, 270, 597};
inline constexpr Point sidebarStatusDot{39, 611};
inline constexpr Rect sidebarStatusText{53, 601, 270, 623};
inline constexpr Rect sidebarNote{32, 662, 270, 684};
inline constexpr Rect sidebarUpdate{31, 687, 279, 721};

// --- footer (on every page, under the content) ---
inline constexpr Rect footerNotice{324, 696, 760, 724};
inline constexpr Rect footerCredit{760, 696, 1138, 724};
inline constexpr Rect footerLine{footerNotice.Left, footerNotice.Top, footerCredit.Right,
                                 footerCredit.Bottom};

// --- shared by the pages ---
inline constexpr Rect pageLabel{324, 132, 650, 156};
inline constexpr int panelCorner = 13; // statistics, information and tool cards

// --- overview ---
inline constexpr Rect overviewIcon{324, 156, 368, 200};
inline constexpr Rect overviewTitle{382, 154, 800, 190};
inline constexpr Rect overviewDescription{382, 188, 1128, 216};
// The icon, title and description together.
inline constexpr Rect overviewHeading{overviewIcon.Left, overviewTitle.Top, overviewDescription.Right,
                                      overviewDescription.Bottom};
inline constexpr Rect launchPanel{324, 229, 1138, 318};
inline constexpr int launchPanelCorner = 16;
inline constexpr Rect appBadge{342, 246, 478, 300};
inline constexpr int appBadgeCorner = 12;
inline constexpr Rect launchNoteTitle{500, 246, 800, 270};
inline constexpr Rect launchNote{500, 270, 830, 297};
inline constexpr Rect launchButton{866, 247, 1118, 300};

inline constexpr int statCardCount = 3;
constexpr int statCardLeft(int k) { return 324 + 270 * k; }
constexpr Rect statCard(int k) { return {statCardLeft(k), 334, statCardLeft(k) + 257, 410}; }
constexpr Rect statCardLabel(int k) { return {statCardLeft(k) + 16, 343, statCardLeft(k) + 240, 364}; }
constexpr Rect statCardValue(int k) { return {statCardLeft(k) + 16, 365, statCardLeft(k) + 240, 390}; }
constexpr Rect statCardNote(int k) { return {statCardLeft(k) + 16, 391, statCardLeft(k) + 240, 406}; }

inline constexpr Rect quickHeading{324, 432, 700, 458};
constexpr int quickRowTop(int l) { return 464 + 56 * l; }

inline constexpr Rect overviewInfoCard{324, 535, 1138, 622};
inline constexpr Rect overviewInfoTitle{344, 548, 1100, 575};
inline constexpr Rect overviewInfoText{344, 575, 1100, 605};

// --- servers page ---
inline constexpr Rect serversLabel{324, 132, 600, 156};
inline constexpr Rect serversTitle{324, 154, 840, 190};
inline constexpr Rect refreshButton{930, 143, 1138, 184};
inline constexpr Rect columnServer{344, 205, 590, 229};
inline constexpr Rect columnMap{648, 205, 750, 229};
inline constexpr Rect columnPlayers{780, 205, 842, 229};
inline constexpr Rect columnPing{862, 205, 916, 229};
inline constexpr Rect columnHeadings{columnServer.Left, columnServer.Top, columnPing.Right,
                                     columnPing.Bottom};
constexpr int serverRowTop(int k) { return 236 + 62 * k; }

inline constexpr Rect serversInfoCard{324, 320, 1138, 408};
inline constexpr Rect serversInfoTitle{344, 334, 1100, 360};
inline constexpr Rect serversInfoText{344, 361, 1100, 393};

// --- one server row, by its top edge (both layouts) ---
inline constexpr int rowCorner = 11;
constexpr Rect rowBox(int top) { return {324, top, 1138, top + 52}; }
constexpr Point rowDot(int top) { return {341, top + 26}; }
constexpr Rect rowName(int top) { return {357, top + 4, 630, top + 28}; }
constexpr Rect rowAddress(int top) { return {357, top + 28, 630, top + 47}; }
constexpr Rect rowMap(int top) { return {648, top + 8, 760, top + 44}; }
constexpr Rect rowPlayers(int top) { return {780, top + 8, 846, top + 44}; }
constexpr Rect rowPing(int top) { return {862, top + 8, 925, top + 44}; }
constexpr Rect rowStatusLine(int top) { return {648, top + 8, 927, top + 44}; }
constexpr Rect connectButton(int top) { return {968, top + 7, 1122, top + 45}; }

// --- the player card, beside a server row: below it, or above it where below would leave the
// client area; clear of the row's connect button ---
inline constexpr int playerCardLeft = 560;
inline constexpr int playerCardRight = 940;
inline constexpr int playerCardGap = 4;
inline constexpr int playerCardCorner = 12;
inline constexpr int playerCardHeader = 58;  // the title and the server's line
inline constexpr int rulesLineHeight = 20;   // the next map and time left, when the card has them
inline constexpr int playerLineHeight = 22;
inline constexpr int playerCardPadding = 10; // below the last line
// A card of lines list lines, with the rules line under its header or without it.
constexpr int playerCardHeight(int lines, bool rulesLine) {
    return playerCardHeader + (rulesLine ? rulesLineHeight : 0) + lines * playerLineHeight + playerCardPadding;
}
constexpr Rect playerCard(const Rect& row, int lines, bool rulesLine) {
    const int height = playerCardHeight(lines, rulesLine);
    const int below = row.Bottom + playerCardGap;
    const int top = below + height <= clientArea.Bottom - playerCardGap ? below
                                                                        : row.Top - playerCardGap - height;
    return {playerCardLeft, top, playerCardRight, top + height};
}
constexpr Rect playerCardTitle(const Rect& c) { return {c.Left + 14, c.Top + 8, c.Right - 14, c.Top + 28}; }
constexpr Rect playerCardServer(const Rect& c) { return {c.Left + 14, c.Top + 28, c.Right - 100, c.Top + 52}; }
constexpr Rect playerCardCount(const Rect& c) { return {c.Right - 100, c.Top + 28, c.Right - 14, c.Top + 52}; }
constexpr Rect playerCardRules(const Rect& c) {
    return {c.Left + 14, c.Top + 52, c.Right - 14, c.Top + 52 + rulesLineHeight};
}
// Where the list starts: under the header, and under the rules line when the card has one.
constexpr Rect playerListArea(const Rect& c, bool rulesLine) {
    return {c.Left, c.Top + playerCardHeader + (rulesLine ? rulesLineHeight : 0), c.Right,
            c.Bottom - playerCardPadding};
}
// Line k of the list (in its area): the name, the score and the time columns.
constexpr int playerLineTop(const Rect& list, int k) { return list.Top + k * playerLineHeight; }
constexpr Rect playerName(const Rect& list, int k) {
    return {list.Left + 14, playerLineTop(list, k), list.Right - 140, playerLineTop(list, k) + playerLineHeight};
}
constexpr Rect playerScore(const Rect& list, int k) {
    return {list.Right - 140, playerLineTop(list, k), list.Right - 80, playerLineTop(list, k) + playerLineHeight};
}
constexpr Rect playerTime(const Rect& list, int k) {
    return {list.Right - 80, playerLineTop(list, k), list.Right - 14, playerLineTop(list, k) + playerLineHeight};
}
constexpr Rect playerLine(const Rect& list, int k) {
    return {list.Left + 14, playerLineTop(list, k), list.Right - 14, playerLineTop(list, k) + playerLineHeight};
}

// --- tools page (card tops are in the card list, ui/view/tool_cards.h) ---
inline constexpr Rect toolsHeading{324, 154, 830, 190};
inline constexpr Rect toolsDescription{324, 188, 1128, 218};
inline constexpr Rect toolsHeadingBlock{toolsHeading.Left, toolsHeading.Top, toolsDescription.Right,
                                        toolsDescription.Bottom};
constexpr Rect toolCard(int top) { return {324, top, 1138, top + 82}; }
constexpr Rect toolCardTitle(int top) { return {344, top + 10, 760, top + 36}; }
constexpr Rect toolCardDescription(int top) { return {344, top + 37, 820, top + 68}; }
constexpr Rect toolButton(int top) { return {858, top + 19, 1118, top + 63}; }
