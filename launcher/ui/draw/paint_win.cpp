// WM_PAINT: the frame is composed in a memory bitmap and shown with one BitBlt, so the
// repaints after every background result and click never flicker.
#include "ui/draw/paint_win.h"

#include "ui/draw/frame.h"
#include "ui/view/scale.h"

void composeAndCopy(const Canvas& target, const Elements& list, bool focusCues, int width, int height) {
    HDC windowDc = hdcOf(target.Dc);
    HDC memory = CreateCompatibleDC(windowDc);
    HBITMAP bitmap = CreateCompatibleBitmap(windowDc, width, height);
    HGDIOBJ oldBitmap = SelectObject(memory, bitmap);

    // The frame is drawn in layout units; its background covers every device pixel.
    const Canvas canvas{deviceContextOf(memory), target.Kit};
    const Scale dpi = canvasScale(&canvas);
    drawFrame(&canvas, list, focusCues, layoutCover(width, dpi), layoutCover(height, dpi));

    BitBlt(windowDc, 0, 0, width, height, memory, 0, 0, SRCCOPY);
    SelectObject(memory, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(memory);
}

void paintWindow(HWND window, const Elements& list, bool focusCues, const PaintKit& kit) {
    PAINTSTRUCT ps;
    HDC windowDc = BeginPaint(window, &ps);
    RECT client;
    GetClientRect(window, &client);
    // The whole client area every time, whatever the update region says.
    composeAndCopy(Canvas{deviceContextOf(windowDc), &kit}, list, focusCues, client.right - client.left,
                   client.bottom - client.top);
    EndPaint(window, &ps);
}
