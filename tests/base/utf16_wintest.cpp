// The buffer Win32 calls get from a utf16() result: read up to its NUL, as Win32 reads it, it
// holds the whole text; a text utf16() refused gives no buffer at all.
#include <gtest/gtest.h>

#include "base/win.h"

namespace {

// What a Win32 call that takes a NUL-terminated string reads from buffer, back in UTF-8.
std::string readAsWin32Does(const wchar_t* buffer) {
    int size = WideCharToMultiByte(CP_UTF8, 0, buffer, -1, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, buffer, -1, out.data(), size, nullptr, nullptr);
    out.pop_back(); // the NUL it counted
    return out;
}

TEST(WinUtf16, win32ReadsTheWholeTextAndNoMore) {
    struct Case {
        std::string Text;
        std::string Read; // in UTF-8
    };
    const Case cases[] = {
        {"Kavrin Game Launcher", "Kavrin Game Launcher"},
        {"HERNÉ SERVERY  ·  7 — Ďalšie…", "HERNÉ SERVERY  ·  7 — Ďalšie…"},
        {"\xF0\x9F\x8E\xAE", "\xF0\x9F\x8E\xAE"}, // a surrogate pair
        {"", ""},
        {"a\x80" "b", "a\xEF\xBF\xBD" "b"},
    };
    for (const Case& c : cases) {
        std::optional<std::u16string> wide = utf16(c.Text);
        const wchar_t* buffer = wideOrNull(wide);
        ASSERT_NE(buffer, nullptr) << c.Text;
        EXPECT_EQ(lstrlenW(buffer), static_cast<int>(wide->size())) << c.Text;
        EXPECT_EQ(readAsWin32Does(buffer), c.Read) << c.Text;
    }
}

TEST(WinUtf16, aRefusedTextGivesNoBuffer) {
    EXPECT_EQ(wideOrNull(utf16(std::string("de_\0dust", 8))), nullptr);
}

} // namespace
