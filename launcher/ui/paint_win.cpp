// WM_PAINT: the frame is composed in a memory bitmap and shown with one BitBlt, so the
// repaints after every background result and click never flicker.
#include "base/win.h"

#include "base/state.h"
#include "ui/dpi.h"
#include "ui/frame.h"
#include "ui/paint_win.h"
#include "ui/scale.h"

void composeAndCopy(const Canvas& target, const View& view, int width, int height) {
    HDC windowDc = static_cast<HDC>(target.Dc);
    HDC memory = CreateCompatibleDC(windowDc);
    HBITMAP bitmap = CreateCompatibleBitmap(windowDc, width, height);
    HGDIOBJ oldBitmap = SelectObject(memory, bitmap);

    // The frame is drawn in layout units; its background covers every device pixel.
    const Canvas canvas{memory, target.Dpi};
    drawFrame(&canvas, view, layoutCover(width, target.Dpi), layoutCover(height, target.Dpi));

    BitBlt(windowDc, 0, 0, width, height, memory, 0, 0, SRCCOPY);
    SelectObject(memory, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(memory);
}

void paint() {
    HWND window = static_cast<HWND>(hwndMain.load());
    PAINTSTRUCT ps;
    HDC windowDc = BeginPaint(window, &ps);
    RECT client;
    GetClientRect(window, &client);
    // The whole client area every time, whatever the update region says.
    composeAndCopy(Canvas{windowDc, windowDpi(window)}, buildView(), client.right - client.left,
                   client.bottom - client.top);
    EndPaint(window, &ps);
}
