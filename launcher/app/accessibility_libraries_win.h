// The accessibility functions a screen reader's visit needs, bound by name at their first use (the
// first WM_GETOBJECT): a launcher nobody reads with never loads oleaut32 or oleacc, and starts
// that much sooner. (The apartment's ole32 is app/com_apartment_win.h's, loaded at start.)
#pragma once
#include <ole2.h>

struct AccessibilityCalls {
    BSTR(WINAPI* SysAllocStringLen)(const OLECHAR*, UINT) = nullptr;
    LRESULT(WINAPI* LresultFromObject)(REFIID, WPARAM, LPUNKNOWN) = nullptr;
    HRESULT(WINAPI* CreateStdAccessibleObject)(HWND, LONG, REFIID, void**) = nullptr;
};

// Loads the two libraries on the first call (UI thread); null when one of them or one of the
// functions is missing, and then for good: the window works on, only unread.
const AccessibilityCalls* accessibilityCalls();
