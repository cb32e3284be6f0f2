// How each kind of element is drawn: its shape, from the layout and the canvas's palette, then
// its lines, each in its role's look. Every text on the window is a line of an element.
#include "ui/draw/frame.h"
#include "ui/draw/primitives.h"

namespace {

using Kind = ElementKind;

// The selected game's card is drawn in the selection's colours, its lines too.
bool selectedCard(const Element& e) {
    return e.Kind == Kind::GameCard && e.Active;
}

void drawLines(DcHandle dc, const Element& e) {
    const Palette& p = paletteOf(dc);
    for (const Line& l : e.Lines) {
        const TextStyle style = lineStyle(l.Role);
        textIn(dc, l.Text, l.Area, style.Font, inkColor(p, style.Ink, e.Accent, selectedCard(e)), style.Format);
    }
}

// A menu button's Active is the page shown (selected); any other button's is a filled button
// in its accent.
ButtonLook buttonLook(const Palette& p, const Element& e) {
    if (!e.Active) return p.Button;
    const int tone = toneIndex(e.Accent);
    return e.Kind == Kind::MenuButton ? p.SelectedButton[tone] : p.FilledButton[tone];
}

// A button writes its one line, its label, itself.
void drawButton(DcHandle dc, const Element& e) {
    const ButtonLook look = buttonLook(paletteOf(dc), e);
    if (e.Lines.empty()) {
        buttonIn(dc, e.Area, "", look);
        return;
    }
    const Line& label = e.Lines.front();
    buttonIn(dc, e.Area, label.Text, look, lineStyle(label.Role).Format);
}

void drawPanel(DcHandle dc, const Element& e, int corner) {
    const Palette& p = paletteOf(dc);
    roundBoxIn(dc, e.Area, corner, p.Panel, p.Border);
}

void drawHeaderBand(DcHandle dc, const Element& e) {
    const Palette& p = paletteOf(dc);
    fillRectIn(dc, e.Area, p.HeaderBand);
    fillRectIn(dc, headerRule, p.HeaderRule);
    crosshair(dc, logoCentre.X, logoCentre.Y);
}

// The selected game's card is lit and bordered in its accent; its tile keeps the accent border
// either way.
void drawGameCard(DcHandle dc, const Element& e) {
    const Palette& p = paletteOf(dc);
    const int tone = toneIndex(e.Accent);
    const Rect tile = gameCardTile(e.Area);
    roundBoxIn(dc, e.Area, gameCardCorner, e.Active ? p.SelectedCard : p.Card,
               e.Active ? p.SelectedBorder[tone] : p.Border);
    drawGameIcon(dc, tile.Left, tile.Top, tile.Right, tile.Bottom, e.Game, e.Active, p.Accent[tone]);
}

void drawLaunchPanel(DcHandle dc, const Element& e) {
    const Palette& p = paletteOf(dc);
    drawPanel(dc, e, launchPanelCorner);
    roundBoxIn(dc, appBadge, appBadgeCorner, p.CardHi, p.Accent[toneIndex(e.Accent)]);
}

// The shape under the lines; buttons are drawn whole by drawButton.
void drawShape(DcHandle dc, const Element& e) {
    const Palette& p = paletteOf(dc);
    switch (e.Kind) {
    case Kind::HeaderBand:
        drawHeaderBand(dc, e);
        break;
    case Kind::SteamStatus:
        roundBoxIn(dc, e.Area, steamBoxCorner, p.Card, p.Border);
        dotAt(dc, steamDot, p.Mark[toneIndex(e.Mark)]);
        break;
    case Kind::SidebarPanel:
        roundBoxIn(dc, e.Area, sidebarCorner, p.Panel, p.Border);
        break;
    case Kind::GameCard:
        drawGameCard(dc, e);
        break;
    case Kind::GameStatus:
        dotAt(dc, sidebarStatusDot, p.Mark[toneIndex(e.Mark)]);
        break;
    case Kind::GameHeading:
        drawGameIcon(dc, overviewIcon.Left, overviewIcon.Top, overviewIcon.Right, overviewIcon.Bottom,
                     e.Game, true, p.Accent[toneIndex(e.Accent)]);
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
        dotAt(dc, rowDot(e.Area.Top), p.Mark[toneIndex(e.Mark)]);
        break;
    case Kind::PlayerCard:
        roundBoxIn(dc, e.Area, playerCardCorner, p.Card, p.Accent[toneIndex(e.Accent)]);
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
