// The floor of scripts/bench-start: the least a Win32 program does to show a window of the
// launcher's size and style (class, window, one fill per paint, message loop), built with the
// same toolchain and linked the same static way as the launcher. It ends itself after the
// number of milliseconds given (default 3000), so the benchmark needs no way to close it.
#include <windows.h>

#include <cwchar>

namespace {

constexpr wchar_t className[] = L"KavrinBareWindow";
constexpr DWORD style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE;
constexpr UINT_PTR lifetimeTimer = 1;

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window, &ps);
        FillRect(dc, &ps.rcPaint, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        EndPaint(window, &ps);
        return 0;
    }
    case WM_TIMER:
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    const UINT lifetime = argc > 1 ? static_cast<UINT>(std::wcstoul(argv[1], nullptr, 10)) : 3000;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = windowProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = className;
    if (RegisterClassExW(&wc) == 0) return 1;
    RECT frame{0, 0, 1180, 760};
    AdjustWindowRect(&frame, style, FALSE);
    HWND window = CreateWindowExW(0, className, L"Kavrin bare window", style, CW_USEDEFAULT,
                                  CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top,
                                  nullptr, nullptr, wc.hInstance, nullptr);
    if (window == nullptr) return 1;
    SetTimer(window, lifetimeTimer, lifetime, nullptr);
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
