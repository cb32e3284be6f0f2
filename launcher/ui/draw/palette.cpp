// The window's palettes: its own theme and the system's contrast theme.
#include "ui/draw/palette.h"

namespace {

Palette makeOwnPalette() {
    Palette p;
    p.Background = colorBg;
    p.HeaderBand = colorHeader;
    p.HeaderRule = colorOrange;
    p.LogoRing = colorBlue;
    p.LogoStrokes = colorOrange;
    p.Panel = colorPanel;
    p.Card = colorCard;
    p.CardHi = colorCardHi;
    p.Border = colorBorder;
    p.Tile = colorHeader;
    p.TileSelected = colorCardHi;
    p.DiscFill = colorDiscFill;
    p.DiscRim = colorDiscRim;
    p.Text = colorText;
    p.Muted = colorMuted;
    p.Lead = colorOrange;
    p.Link = colorText;
    p.NoticeGood = colorGreen;
    p.NoticeWaiting = colorOrange;
    p.Button = {colorCard, colorBorder, colorText};
    p.SelectedCard = colorCardHi;
    p.SelectedText = colorText;
    p.SelectedMuted = colorMuted;
    p.FocusRing = colorText;
    for (int t = 0; t < toneCount; ++t) {
        const Color tone = toneColor(static_cast<Tone>(t));
        p.Accent[t] = tone;
        p.SelectedBorder[t] = tone;
        p.FilledButton[t] = {tone, tone, colorText};
        p.SelectedButton[t] = {tone, tone, colorText};
        p.Mark[t] = tone;
    }
    return p;
}

// Online, offline and not yet known stay three dots (their texts tell them apart as well).
Color contrastMark(Tone tone, const SystemColors& s) {
    switch (tone) {
    case Tone::Good:
        return s.Highlight;
    case Tone::Waiting:
        return s.GrayText;
    case Tone::Bad:
    case Tone::None:
    case Tone::CS16:
    case Tone::CS2:
        break;
    }
    return s.WindowText;
}

Palette contrastPalette(const SystemColors& s) {
    Palette p;
    p.Background = p.HeaderBand = p.Panel = p.Card = p.CardHi = s.Window;
    p.Tile = p.TileSelected = s.Window;
    // The game icons are pictures, shown on their own light disc as a contrast theme leaves
    // pictures: dark figures on a dark window would vanish.
    p.DiscFill = colorDiscFill;
    p.HeaderRule = p.LogoRing = p.LogoStrokes = p.Border = p.DiscRim = s.WindowText;
    p.Text = p.Lead = p.NoticeGood = p.NoticeWaiting = s.WindowText;
    p.Muted = s.GrayText;
    p.Link = s.HotLight;
    p.Button = {s.ButtonFace, s.ButtonText, s.ButtonText};
    p.SelectedCard = s.Highlight;
    p.SelectedText = p.SelectedMuted = s.HighlightText;
    p.FocusRing = s.Highlight;
    for (int t = 0; t < toneCount; ++t) {
        p.Accent[t] = s.WindowText;
        p.SelectedBorder[t] = s.Highlight;
        p.FilledButton[t] = p.Button;
        p.SelectedButton[t] = {s.Highlight, s.Highlight, s.HighlightText};
        p.Mark[t] = contrastMark(static_cast<Tone>(t), s);
    }
    return p;
}

} // namespace

const Palette& ownPalette() {
    static const Palette own = makeOwnPalette();
    return own;
}

Palette paletteFor(bool contrastOn, const SystemColors& system) {
    return contrastOn ? contrastPalette(system) : ownPalette();
}
