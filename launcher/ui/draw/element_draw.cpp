// How each kind of element is drawn: its shape, from the layout and the theme, then its lines,
// each in its role's look. Every text on the window is a line of an element.
#include "ui/draw/frame.h"
#include "ui/draw/primitives.h"

namespace {

using Kind = ElementKind;

void drawLines(DcHandle dc, const Element& e) {
    const Color accent = toneColor(e.Accent);
    for (const Line& l : e.Lines) {
        const TextStyle style = lineStyle(l.Role, accent);
        textIn(dc, l.Text, l.Area, style.Font, style.Color, style.Format);
    }
}

// A button writes its one line, its label, itself: filled in its accent while active.
void drawButton(DcHandle dc, const Element& e) {
    const Color accent = toneColor(e.Accent);
    if (e.Lines.empty()) {
        buttonIn(dc, e.Area, "", e.Active, accent);
        return;
    }
    const Line& label = e.Lines.front();
    buttonIn(dc, e.Area, label.Text, e.Active, accent, lineStyle(label.Role, accent).Format);
}

void drawPanel(DcHandle dc, const Element& e, int corner) {
    roundBoxIn(dc, e.Area, corner, colorPanel, colorBorder);
}

void drawHeaderBand(DcHandle dc, const Element& e) {
    fillRectIn(dc, e.Area, colorHeader);
    fillRectIn(dc, headerRule, colorOrange);
    crosshair(dc, logoCentre.X, logoCentre.Y);
}

// The selected game's card is lit and bordered in its accent; its tile keeps the accent border
// either way.
void drawGameCard(DcHandle dc, const Element& e) {
    const Color accent = toneColor(e.Accent);
    const Rect tile = gameCardTile(e.Area);
    roundBoxIn(dc, e.Area, gameCardCorner, e.Active ? colorCardHi : colorCard,
               e.Active ? accent : colorBorder);
    drawGameIcon(dc, tile.Left, tile.Top, tile.Right, tile.Bottom, e.Game, e.Active, accent);
}

void drawLaunchPanel(DcHandle dc, const Element& e) {
    drawPanel(dc, e, launchPanelCorner);
    roundBoxIn(dc, appBadge, appBadgeCorner, colorCardHi, toneColor(e.Accent));
}

// The shape under the lines; buttons are drawn whole by drawButton.
void drawShape(DcHandle dc, const Element& e) {
    switch (e.Kind) {
    case Kind::HeaderBand:
        drawHeaderBand(dc, e);
        break;
    case Kind::SteamStatus:
        roundBoxIn(dc, e.Area, steamBoxCorner, colorCard, colorBorder);
        dotAt(dc, steamDot, toneColor(e.Mark));
        break;
    case Kind::SidebarPanel:
        roundBoxIn(dc, e.Area, sidebarCorner, colorPanel, colorBorder);
        break;
    case Kind::GameCard:
        drawGameCard(dc, e);
        break;
    case Kind::GameStatus:
        dotAt(dc, sidebarStatusDot, toneColor(e.Mark));
        break;
    case Kind::GameHeading:
        drawGameIcon(dc, overviewIcon.Left, overviewIcon.Top, overviewIcon.Right, overviewIcon.Bottom,
                     e.Game, true, toneColor(e.Accent));
        break;
    case Kind::LaunchPanel:
        drawLaunchPanel(dc, e);
        break;
    case Kind::StatCard:
    case Kind::InfoCard:
    case Kind::ToolCard:
        drawPanel(dc, e, panelCorner);
        break;
    case Kind::ServerRow:
        drawPanel(dc, e, rowCorner);
        dotAt(dc, rowDot(e.Area.Top), toneColor(e.Mark));
        break;
    case Kind::PlayerCard:
        roundBoxIn(dc, e.Area, playerCardCorner, colorCard, toneColor(e.Accent));
        break;
    default:
        break;
    }
}

} // namespace

void drawElement(DcHandle dc, const Element& e) {
    switch (e.Kind) {
    case Kind::MenuButton:
    case Kind::UpdateButton:
    case Kind::LaunchButton:
    case Kind::ConnectButton:
    case Kind::RefreshButton:
    case Kind::ToolButton:
        drawButton(dc, e);
        return;
    default:
        drawShape(dc, e);
        drawLines(dc, e);
    }
}
