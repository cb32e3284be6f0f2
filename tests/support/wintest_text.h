// UTF-8 copies of the UTF-16 texts Win32 hands back, for the Windows-tier tests.
#pragma once
#include <string>
#include <string_view>

#include "base/utf16.h"

inline std::string narrow(std::wstring_view text) {
    return utf8(std::u16string_view(reinterpret_cast<const char16_t*>(text.data()), text.size()));
}

// A UTF-16 copy of a UTF-8 text, for the Win32 calls of a test.
inline std::wstring widen(std::string_view text) {
    const std::optional<std::u16string> wide = utf16(text);
    return wide ? std::wstring(reinterpret_cast<const wchar_t*>(wide->data()), wide->size()) : std::wstring();
}
