// Stand-in protocol handler (steam://, https://): appends the argument it was handed, one line
// per run in UTF-8, to <exe path>.log, so a test can read what the shell passed on. A windowed
// program, as Steam is: a console program handed a URI by the shell gets a console window of its
// own, which on a display without a window manager lies over the launcher and takes the clicks
// meant for it while it lasts.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <string>

#include "base/utf16.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring logPath = std::wstring(self) + L".log";
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argv == nullptr) return 1;
    std::u16string line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) line += u' ';
        line += reinterpret_cast<const char16_t*>(argv[i]);
    }
    LocalFree(argv);
    std::string text = utf8(line) + "\n";
    FILE* f = _wfopen(logPath.c_str(), L"ab");
    if (f == nullptr) return 1;
    fwrite(text.data(), 1, text.size(), f);
    fclose(f);
    return 0;
}
