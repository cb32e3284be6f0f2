// Win32-side helpers shared by app/ and the *_win.cpp files. Include only there.
#pragma once
#include <windows.h>

#include <optional>
#include <string>

#include "types.h"
#include "utf16.h"

// The wchar_t view of a utf16() result; null when the conversion refused the text.
inline const wchar_t* wideOrNull(const std::optional<std::u16string>& text) {
    return text ? reinterpret_cast<const wchar_t*>(text->c_str()) : nullptr;
}

// The opaque handles of base/types.h and their Win32 types.
inline HWND hwndOf(WindowHandle window) { return reinterpret_cast<HWND>(window); }
inline WindowHandle windowHandleOf(HWND window) { return reinterpret_cast<WindowHandle>(window); }
inline HFONT hfontOf(FontHandle font) { return reinterpret_cast<HFONT>(font); }
inline FontHandle fontHandleOf(HFONT font) { return reinterpret_cast<FontHandle>(font); }
inline HICON hiconOf(IconHandle icon) { return reinterpret_cast<HICON>(icon); }
inline IconHandle iconHandleOf(HICON icon) { return reinterpret_cast<IconHandle>(icon); }
inline HDC hdcOf(DeviceContext dc) { return reinterpret_cast<HDC>(dc); }
inline DeviceContext deviceContextOf(HDC dc) { return reinterpret_cast<DeviceContext>(dc); }
