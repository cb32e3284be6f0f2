// Win32-side helpers shared by app/ and the *_win.cpp files. Include only there.
#pragma once
#include <windows.h>

#include <optional>
#include <string>

#include "utf16.h"

// The wchar_t view of a utf16() result; null when the conversion refused the text.
inline const wchar_t* wideOrNull(const std::optional<std::u16string>& text) {
    return text ? reinterpret_cast<const wchar_t*>(text->c_str()) : nullptr;
}
