// GDI twin of the base primitives. Every pen and brush is made and deleted inside the call,
// and whatever a call selects into the device context is selected back out before it returns.
#include "base/win.h"

#include "ui/primitives.h"

namespace {

HDC hdc(DcHandle dc) { return static_cast<HDC>(dc); }

} // namespace

FontHandle makeFont(int height, int weight) {
    return CreateFontW(-height, 0, 0, 0, weight, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                       L"Segoe UI");
}

void deleteFont(FontHandle font) {
    DeleteObject(static_cast<HFONT>(font));
}

void fillRect(DcHandle dc, int left, int top, int right, int bottom, Color color) {
    RECT rect{left, top, right, bottom};
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(hdc(dc), &rect, brush);
    DeleteObject(brush);
}

void roundBox(DcHandle dc, int left, int top, int right, int bottom, int corner, Color fill,
              Color border) {
    HBRUSH brush = CreateSolidBrush(fill);
    HPEN pen = CreatePen(PS_SOLID, 1, border);
    HGDIOBJ oldBrush = SelectObject(hdc(dc), brush);
    HGDIOBJ oldPen = SelectObject(hdc(dc), pen);
    RoundRect(hdc(dc), left, top, right, bottom, corner, corner);
    SelectObject(hdc(dc), oldBrush);
    SelectObject(hdc(dc), oldPen);
    DeleteObject(brush);
    DeleteObject(pen);
}

void drawText(DcHandle dc, const std::string& text, int left, int top, int right, int bottom,
              FontHandle font, Color color, unsigned format) {
    RECT rect{left, top, right, bottom};
    std::optional<std::u16string> wide = utf16(text);
    SetBkMode(hdc(dc), TRANSPARENT);
    SetTextColor(hdc(dc), color);
    HGDIOBJ oldFont = SelectObject(hdc(dc), static_cast<HFONT>(font));
    if (wide) {
        // DT_NOPREFIX: texts come from servers too, and "&" must not turn into an underline.
        DrawTextW(hdc(dc), wideOrNull(wide), static_cast<int>(wide->size()), &rect,
                  format | DT_NOPREFIX);
    }
    SelectObject(hdc(dc), oldFont);
}

void dot(DcHandle dc, int cx, int cy, Color color) {
    HBRUSH brush = CreateSolidBrush(color);
    HGDIOBJ oldBrush = SelectObject(hdc(dc), brush);
    HGDIOBJ oldPen = SelectObject(hdc(dc), GetStockObject(NULL_PEN));
    Ellipse(hdc(dc), cx - 5, cy - 5, cx + 5, cy + 5);
    SelectObject(hdc(dc), oldPen);
    SelectObject(hdc(dc), oldBrush);
    DeleteObject(brush);
}

void crosshair(DcHandle dc, int cx, int cy) {
    HPEN ring = CreatePen(PS_SOLID, 2, colorBlue);
    HPEN stroke = CreatePen(PS_SOLID, 2, colorOrange);
    HGDIOBJ oldBrush = SelectObject(hdc(dc), GetStockObject(NULL_BRUSH));
    HGDIOBJ oldPen = SelectObject(hdc(dc), ring);
    Ellipse(hdc(dc), cx - 19, cy - 19, cx + 19, cy + 19);
    SelectObject(hdc(dc), stroke);
    const int strokes[4][4] = {{cx, cy - 28, cx, cy - 10},
                               {cx, cy + 10, cx, cy + 28},
                               {cx - 28, cy, cx - 10, cy},
                               {cx + 10, cy, cx + 28, cy}};
    for (const auto& s : strokes) {
        MoveToEx(hdc(dc), s[0], s[1], nullptr);
        LineTo(hdc(dc), s[2], s[3]);
    }
    SelectObject(hdc(dc), oldPen);
    SelectObject(hdc(dc), oldBrush);
    DeleteObject(ring);
    DeleteObject(stroke);
}

void iconDisc(DcHandle dc, int left, int top, int right, int bottom, IconHandle icon) {
    HBRUSH brush = CreateSolidBrush(colorDiscFill);
    HPEN pen = CreatePen(PS_SOLID, 1, colorDiscRim);
    HGDIOBJ oldBrush = SelectObject(hdc(dc), brush);
    HGDIOBJ oldPen = SelectObject(hdc(dc), pen);
    Ellipse(hdc(dc), left + tileDiscInset, top + tileDiscInset, right - tileDiscInset,
            bottom - tileDiscInset);
    SelectObject(hdc(dc), oldPen);
    SelectObject(hdc(dc), oldBrush);
    DeleteObject(pen);
    DeleteObject(brush);
    if (icon != nullptr) {
        DrawIconEx(hdc(dc), left + tileIconInset, top + tileIconInset, static_cast<HICON>(icon),
                   right - left - 2 * tileIconInset, bottom - top - 2 * tileIconInset, 0, nullptr,
                   DI_NORMAL);
    }
}
