// GDI twin of the device primitives: shapes arrive in device pixels. Every pen and brush is
// made and deleted inside the call, and whatever a call selects into the device context is
// selected back out before it returns.
#include "base/win.h"

#include <numeric>
#include <vector>

#include "ui/draw/primitives.h"
#include "ui/draw/text_runs.h"

namespace {

HDC hdc(DcHandle dc) { return hdcOf(dc->Dc); }

const wchar_t* wide(const std::u16string& text) {
    return reinterpret_cast<const wchar_t*>(text.c_str());
}

// DT_NOPREFIX: texts come from servers too, and "&" must not turn into an underline.
void drawWide(HDC dc, const std::u16string& text, RECT rect, unsigned format) {
    DrawTextW(dc, wide(text), static_cast<int>(text.size()), &rect, format | DT_NOPREFIX);
}

int widthOf(HDC dc, const std::u16string& text) {
    SIZE size{};
    GetTextExtentPoint32W(dc, wide(text), static_cast<int>(text.size()), &size);
    return static_cast<int>(size.cx);
}

// How wide DrawTextW draws text cut with DT_END_ELLIPSIS to room: as many characters as fit
// beside its ellipsis ("..."), then the ellipsis.
int ellipsisWidth(HDC dc, const std::u16string& text, int room) {
    const int dots = widthOf(dc, u"...");
    int fit = 0;
    SIZE size{};
    GetTextExtentExPointW(dc, wide(text), static_cast<int>(text.size()), room - dots, &fit, nullptr, &size);
    return widthOf(dc, text.substr(0, static_cast<size_t>(fit))) + dots;
}

// A line with outside text set apart in it: each run drawn on its own, left to right, aligned
// as the whole line would be; the run the line stops fitting in ends in the ellipsis when the
// format asks for one (the font is selected).
void drawRuns(HDC dc, const std::string& text, const RECT& rect, unsigned format) {
    std::vector<std::u16string> runs;
    std::vector<int> widths;
    for (const TextRun& run : textRuns(text)) {
        std::optional<std::u16string> converted = utf16(std::string(run.Text));
        if (!converted) return;
        widths.push_back(widthOf(dc, *converted));
        runs.push_back(std::move(*converted));
    }
    const size_t cut = (format & DT_END_ELLIPSIS) != 0 ? overflowingRun(widths, rect.right - rect.left)
                                                       : runs.size();
    if (cut < runs.size()) {
        const int before = std::accumulate(widths.begin(), widths.begin() + static_cast<long>(cut), 0);
        widths.resize(cut + 1);
        widths[cut] = ellipsisWidth(dc, runs[cut], rect.right - rect.left - before);
    }
    const std::vector<int> lefts = runLefts(widths, rect.left, rect.right, format);
    const unsigned runFormat = format & ~static_cast<unsigned>(DT_CENTER | DT_RIGHT | DT_END_ELLIPSIS);
    for (size_t i = 0; i < lefts.size(); ++i) {
        const RECT at{lefts[i], rect.top, rect.right, rect.bottom};
        drawWide(dc, runs[i], at, runFormat | (i == cut ? DT_END_ELLIPSIS : 0));
    }
}

// A border pen. One pixel wide it is the plain solid pen; wider (at a higher DPI) it is drawn
// inside the frame, so a box still covers exactly its rectangle and never its neighbour's.
HPEN borderPen(int width, Color color) {
    return CreatePen(width > 1 ? PS_INSIDEFRAME : PS_SOLID, width, color);
}

} // namespace

FontHandle makeFont(int height, int weight) {
    return fontHandleOf(CreateFontW(-height, 0, 0, 0, weight, 0, 0, 0, DEFAULT_CHARSET,
                                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                                    DEFAULT_PITCH | FF_DONTCARE, L"Segoe UI"));
}

void deleteFont(FontHandle font) {
    DeleteObject(hfontOf(font));
}

void deviceFill(DcHandle dc, const Rect& r, Color color) {
    RECT rect{r.Left, r.Top, r.Right, r.Bottom};
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(hdc(dc), &rect, brush);
    DeleteObject(brush);
}

void deviceRoundBox(DcHandle dc, const Rect& r, int corner, int pen, Color fill, Color border) {
    HBRUSH brush = CreateSolidBrush(fill);
    HPEN outline = borderPen(pen, border);
    HGDIOBJ oldBrush = SelectObject(hdc(dc), brush);
    HGDIOBJ oldPen = SelectObject(hdc(dc), outline);
    RoundRect(hdc(dc), r.Left, r.Top, r.Right, r.Bottom, corner, corner);
    SelectObject(hdc(dc), oldBrush);
    SelectObject(hdc(dc), oldPen);
    DeleteObject(brush);
    DeleteObject(outline);
}

void deviceText(DcHandle dc, const std::string& text, const Rect& r, FontHandle font, Color color,
                unsigned format) {
    RECT rect{r.Left, r.Top, r.Right, r.Bottom};
    SetBkMode(hdc(dc), TRANSPARENT);
    SetTextColor(hdc(dc), color);
    HGDIOBJ oldFont = SelectObject(hdc(dc), hfontOf(font));
    if (hasIsolates(text)) {
        drawRuns(hdc(dc), text, rect, format);
    } else if (std::optional<std::u16string> wide = utf16(text)) {
        drawWide(hdc(dc), *wide, rect, format);
    }
    SelectObject(hdc(dc), oldFont);
}

void deviceDot(DcHandle dc, const Rect& ellipse, Color color) {
    HBRUSH brush = CreateSolidBrush(color);
    HGDIOBJ oldBrush = SelectObject(hdc(dc), brush);
    HGDIOBJ oldPen = SelectObject(hdc(dc), GetStockObject(NULL_PEN));
    Ellipse(hdc(dc), ellipse.Left, ellipse.Top, ellipse.Right, ellipse.Bottom);
    SelectObject(hdc(dc), oldPen);
    SelectObject(hdc(dc), oldBrush);
    DeleteObject(brush);
}

void deviceCrosshair(DcHandle dc, const CrosshairShape& shape) {
    HPEN ring = CreatePen(PS_SOLID, shape.Pen, shape.RingColor);
    HPEN stroke = CreatePen(PS_SOLID, shape.Pen, shape.StrokeColor);
    HGDIOBJ oldBrush = SelectObject(hdc(dc), GetStockObject(NULL_BRUSH));
    HGDIOBJ oldPen = SelectObject(hdc(dc), ring);
    Ellipse(hdc(dc), shape.Ring.Left, shape.Ring.Top, shape.Ring.Right, shape.Ring.Bottom);
    SelectObject(hdc(dc), stroke);
    for (const Stroke& s : shape.Strokes) {
        MoveToEx(hdc(dc), s.From.X, s.From.Y, nullptr);
        LineTo(hdc(dc), s.To.X, s.To.Y);
    }
    SelectObject(hdc(dc), oldPen);
    SelectObject(hdc(dc), oldBrush);
    DeleteObject(ring);
    DeleteObject(stroke);
}

void deviceIconDisc(DcHandle dc, const DiscShape& shape, IconHandle icon) {
    HBRUSH brush = CreateSolidBrush(shape.Fill);
    HPEN pen = borderPen(shape.Pen, shape.Rim);
    HGDIOBJ oldBrush = SelectObject(hdc(dc), brush);
    HGDIOBJ oldPen = SelectObject(hdc(dc), pen);
    Ellipse(hdc(dc), shape.Disc.Left, shape.Disc.Top, shape.Disc.Right, shape.Disc.Bottom);
    SelectObject(hdc(dc), oldPen);
    SelectObject(hdc(dc), oldBrush);
    DeleteObject(pen);
    DeleteObject(brush);
    if (icon != nullptr) {
        DrawIconEx(hdc(dc), shape.Icon.Left, shape.Icon.Top, hiconOf(icon),
                   shape.Icon.Right - shape.Icon.Left, shape.Icon.Bottom - shape.Icon.Top, 0,
                   nullptr, DI_NORMAL);
    }
}

void deviceRing(DcHandle dc, const Rect& r, int corner, int pen, Color color) {
    // Inside the frame at every width: the ring keeps to the rectangle the layout gives it.
    HPEN outline = CreatePen(PS_INSIDEFRAME, pen, color);
    HGDIOBJ oldBrush = SelectObject(hdc(dc), GetStockObject(NULL_BRUSH));
    HGDIOBJ oldPen = SelectObject(hdc(dc), outline);
    RoundRect(hdc(dc), r.Left, r.Top, r.Right, r.Bottom, corner, corner);
    SelectObject(hdc(dc), oldPen);
    SelectObject(hdc(dc), oldBrush);
    DeleteObject(outline);
}
