// The client area's accessible object (MSAA) for screen readers, and the message that carries
// a reader's default action back to the message loop.
#pragma once
#include "base/win.h"
#include "ui/draw/canvas.h"
#include "ui/input/window_state.h"

// Posted by accDoDefaultAction: wParam the ClickKind, lParam the index. The action runs from the
// message loop, so a reader's call returns at once even when the action opens a message box.
inline constexpr UINT msgAccessibleAction = WM_APP + 0x41;

// WM_GETOBJECT: the client's IAccessible for OBJID_CLIENT; everything else to DefWindowProcW.
// The first one loads the accessibility library; the object lives in the UI thread's apartment,
// entered at start (app/com_apartment_win.h). Where either is missing the window goes unread.
// The object reads the window's state and the scale it is drawn at for as long as a reader
// holds it: both must outlive it (they live as long as the process).
LRESULT answerGetObject(HWND window, WindowState& state, const PaintKit& kit, WPARAM wParam,
                        LPARAM lParam);

// msgAccessibleAction: the click path, for a target that is still shown.
void performAccessibleAction(WindowState& state, WPARAM wParam, LPARAM lParam);
