// The window's place, size and scale (Win32): fitted to its monitor when it is made and when the
// work area, the display mode or its DPI changes, the player's own placement kept through a
// screen that is for a while too small (the decisions: ui/view/placement.h). UI thread.
#pragma once
#include "base/win.h"
#include "ui/draw/canvas.h"
#include "ui/input/window_state.h"

// A fixed frame: no sizing border, no maximise box.
inline constexpr DWORD windowStyle = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX; // 0x00CA0000

// WM_CREATE, before the window is first shown: fitted where Windows put it, which becomes its
// first placement; its icons made for its DPI.
void fitNewWindow(HWND window, WindowState& state, PaintKit& kit);

// WM_DISPLAYCHANGE and a new work area: fitted again from the player's placement; a minimised
// window through the rectangle it is restored to, never its icon's.
void refitWindow(HWND window, WindowState& state, PaintKit& kit);

// WM_WINDOWPOSCHANGED: the window moved, by the player, Windows, another program or our fit.
void windowPositionChanged(HWND window, WindowState& state);

// WM_EXITSIZEMOVE: the player's drag or keyboard move ended.
void playerMoveEnded(HWND window, WindowState& state);

// WM_GETDPISCALEDSIZE: the window's size at the new DPI on the monitor it is going to.
LRESULT answerDpiScaledSize(HWND window, WPARAM wParam, LPARAM lParam);

// WM_DPICHANGED: the suggested rectangle, the scale for its monitor, new fonts and icons.
void dpiChanged(HWND window, WindowState& state, PaintKit& kit, WPARAM wParam, LPARAM lParam);
