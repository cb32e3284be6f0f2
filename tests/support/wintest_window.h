// A stand-in for the main window in the Windows-tier tests: a message-only window of the test's
// thread, made hwndMain, so what background work posts to the window can be waited for.
#pragma once
#include <windows.h>

#include "base/state.h"
#include "base/win.h"

inline LRESULT CALLBACK postTargetProc(HWND window, UINT message, WPARAM w, LPARAM l) {
    return DefWindowProcW(window, message, w, l);
}

// The window, made hwndMain; null if it could not be made.
inline HWND openPostTarget() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = postTargetProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"KavrinPostTarget";
    RegisterClassExW(&windowClass); // fails harmlessly when a test before registered it
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  windowClass.hInstance, nullptr);
    hwndMain.store(windowHandleOf(window));
    return window;
}

inline void closePostTarget(HWND window) {
    hwndMain.store(nullptr);
    if (window != nullptr) DestroyWindow(window);
}

// Whether message reached window within waitMS (taken from its queue).
inline bool postedWithin(HWND window, UINT message, DWORD waitMS) {
    const ULONGLONG giveUp = GetTickCount64() + waitMS;
    MSG got{};
    while (!PeekMessageW(&got, window, message, message, PM_REMOVE)) {
        const ULONGLONG now = GetTickCount64();
        if (now >= giveUp) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(giveUp - now < 50 ? giveUp - now : 50),
                                  QS_POSTMESSAGE);
    }
    return true;
}
