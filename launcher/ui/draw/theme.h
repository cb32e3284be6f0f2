// The window's own look: its colours and each game's accent (the palettes built from them:
// ui/draw/palette.h), the six fonts by role, the text formats, and the look of each line role
// and tone an element's content is given in.
#pragma once
#include <cstdint>

#include "base/types.h"
#include "ui/view/roles.h"

// GDI colour value: red in the low byte, then green, then blue.
using Color = uint32_t;

constexpr Color rgb(int r, int g, int b) {
    return static_cast<Color>(r) | (static_cast<Color>(g) << 8) | (static_cast<Color>(b) << 16);
}

inline constexpr Color colorBg = rgb(7, 15, 28);
inline constexpr Color colorHeader = rgb(9, 20, 35);
inline constexpr Color colorPanel = rgb(13, 27, 45);
inline constexpr Color colorCard = rgb(17, 36, 58);
inline constexpr Color colorCardHi = rgb(19, 43, 68);
inline constexpr Color colorBorder = rgb(35, 61, 83);
inline constexpr Color colorText = rgb(245, 248, 252);
inline constexpr Color colorMuted = rgb(154, 174, 194);
inline constexpr Color colorBlue = rgb(35, 147, 214);
inline constexpr Color colorOrange = rgb(244, 126, 32);
inline constexpr Color colorGreen = rgb(68, 201, 132);
inline constexpr Color colorRed = rgb(231, 88, 88);

// Game icon tile disc.
inline constexpr Color colorDiscFill = rgb(250, 252, 255);
inline constexpr Color colorDiscRim = rgb(207, 221, 232);

// DrawTextW formats; drawText adds DT_NOPREFIX so an "&" in a server's map is drawn as is.
inline constexpr unsigned fmtLeft = 36;       // DT_LEFT | DT_VCENTER | DT_SINGLELINE
inline constexpr unsigned fmtCenter = 37;     // DT_CENTER | DT_VCENTER | DT_SINGLELINE
inline constexpr unsigned fmtRight = 38;      // DT_RIGHT | DT_VCENTER | DT_SINGLELINE
inline constexpr unsigned fmtEllipsis = 32804; // fmtLeft | DT_END_ELLIPSIS
inline constexpr unsigned fmtCenterEllipsis = 32805; // fmtCenter | DT_END_ELLIPSIS

// A tone's colour: each game's accent (its selected card, its page's active buttons, its
// connect buttons) and the status marks.
constexpr Color toneColor(Tone tone) {
    switch (tone) {
    case Tone::CS16:
        return colorBlue;
    case Tone::CS2:
    case Tone::Waiting:
        return colorOrange;
    case Tone::Good:
        return colorGreen;
    case Tone::Bad:
        return colorRed;
    case Tone::None:
        break;
    }
    return colorBorder;
}

// The six fonts by what they are for. Heights and weights are fontSpecs'; the handles are made
// per scale and travel with the canvas (ui/draw/canvas.h).
enum class Font { Title, Heading, Body, BodyBold, Small, Label };
inline constexpr int fontCount = 6;

struct FontSpec {
    int Height; // layout pixels
    int Weight;
};

inline constexpr FontSpec fontSpecs[fontCount] = {
    {30, 700}, // Title
    {22, 600}, // Heading
    {14, 400}, // Body
    {14, 600}, // BodyBold
    {12, 400}, // Small
    {11, 700}, // Label
};

// Which of the palette's text colours a line is written in (ui/draw/palette.h).
enum class Ink {
    Text,
    Muted,
    Lead,
    Link,
    Accent, // the element's accent
    NoticeGood,
    NoticeWaiting,
};

// How a line of a role is written.
struct TextStyle {
    ::Font Font; // qualified: the fields share their types' names
    ::Ink Ink;
    unsigned Format;
};

// The look of each line role.
constexpr TextStyle lineStyle(LineRole role) {
    using R = LineRole;
    switch (role) {
    case R::Brand: return {Font::Title, Ink::Link, fmtLeft};
    case R::Tagline:
    case R::LeadLabel: return {Font::Label, Ink::Lead, fmtLeft};
    case R::Label: return {Font::Label, Ink::Muted, fmtLeft};
    case R::AccentLabel: return {Font::Label, Ink::Accent, fmtLeft};
    case R::Heading: return {Font::Heading, Ink::Text, fmtLeft};
    case R::Description: return {Font::Body, Ink::Muted, fmtEllipsis};
    case R::Title: return {Font::BodyBold, Ink::Text, fmtLeft};
    case R::Note: return {Font::Small, Ink::Muted, fmtEllipsis};
    case R::Detail: return {Font::Small, Ink::Muted, fmtLeft};
    case R::Value: return {Font::Heading, Ink::Text, fmtEllipsis};
    case R::Status: return {Font::Small, Ink::Text, fmtLeft};
    case R::BoxLabel: return {Font::Label, Ink::Text, fmtEllipsis};
    case R::ButtonLabel: return {Font::Label, Ink::Text, fmtCenter};
    case R::FittedButtonLabel: return {Font::Label, Ink::Text, fmtCenterEllipsis};
    case R::NoticeGood: return {Font::Small, Ink::NoticeGood, fmtLeft};
    case R::NoticeWaiting: return {Font::Small, Ink::NoticeWaiting, fmtLeft};
    case R::Credit: return {Font::Small, Ink::Muted, fmtRight};
    // Outside data (names, maps): what does not fit ends in an ellipsis, never silently cut.
    case R::ServerName: return {Font::BodyBold, Ink::Text, fmtEllipsis};
    case R::Map: return {Font::Body, Ink::Text, fmtEllipsis};
    case R::Players: return {Font::BodyBold, Ink::Text, fmtEllipsis};
    case R::Ping: return {Font::Body, Ink::Muted, fmtEllipsis};
    case R::Count: return {Font::BodyBold, Ink::Text, fmtRight};
    case R::Rules: return {Font::Small, Ink::Muted, fmtEllipsis};
    case R::PlayerName: return {Font::Body, Ink::Text, fmtEllipsis};
    case R::Score: return {Font::BodyBold, Ink::Text, fmtRight};
    case R::PlayTime: return {Font::Body, Ink::Muted, fmtRight};
    }
    return {Font::Small, Ink::Text, fmtLeft};
}
