// recording.dll: a DLL that only says it was loaded. A test plants it beside the launcher under
// the name of a system DLL (winhttp.dll, oleacc.dll); each time a process loads it, it appends
// one line, "loaded by <exe path>", to <its own path>.log. It exports nothing, so a program that
// took it for the real DLL finds none of the functions it wanted.
#include <windows.h>

namespace {

void record(HMODULE self) {
    wchar_t own[MAX_PATH + 8];
    wchar_t exe[MAX_PATH];
    DWORD length = GetModuleFileNameW(self, own, MAX_PATH);
    DWORD exeLength = GetModuleFileNameW(nullptr, exe, MAX_PATH);
    if (length == 0 || length >= MAX_PATH || exeLength == 0 || exeLength >= MAX_PATH) return;
    lstrcatW(own, L".log");
    HANDLE log = CreateFileW(own, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                             OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (log == INVALID_HANDLE_VALUE) return;
    char line[3 * MAX_PATH + 16] = "loaded by ";
    int used = lstrlenA(line);
    used += WideCharToMultiByte(CP_UTF8, 0, exe, static_cast<int>(exeLength), line + used,
                                static_cast<int>(sizeof line) - used - 2, nullptr, nullptr);
    line[used++] = '\n';
    DWORD written = 0;
    WriteFile(log, line, static_cast<DWORD>(used), &written, nullptr);
    CloseHandle(log);
}

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) record(instance);
    return TRUE;
}
