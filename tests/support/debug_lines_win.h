// The diagnostic lines this test process says, caught in process: OutputDebugString raises an
// exception that carries the text (DBG_PRINTEXCEPTION_C, and _WIDE_C on Windows 10), which a
// vectored handler reads before the system's own handler swallows it.
#pragma once
#include <windows.h>

#include <mutex>
#include <string>
#include <vector>

namespace debug_lines {

inline std::mutex& lock() {
    static std::mutex m;
    return m;
}
inline std::vector<std::string>& caught() {
    static std::vector<std::string> lines;
    return lines;
}

inline LONG CALLBACK onException(EXCEPTION_POINTERS* e) {
    const EXCEPTION_RECORD* r = e->ExceptionRecord;
    if (r->ExceptionCode == 0x40010006 && r->NumberParameters >= 2) { // DBG_PRINTEXCEPTION_C
        std::string text(reinterpret_cast<const char*>(r->ExceptionInformation[1]));
        while (!text.empty() && text.back() == '\n') text.pop_back();
        std::lock_guard guard(lock());
        caught().push_back(text);
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

} // namespace debug_lines

// Catches from now on; returns what was said since the last take.
inline void catchDebugLines() {
    static PVOID handler = AddVectoredExceptionHandler(1, debug_lines::onException);
    (void)handler;
}

inline std::vector<std::string> takeDebugLines() {
    std::lock_guard guard(debug_lines::lock());
    std::vector<std::string> taken;
    taken.swap(debug_lines::caught());
    return taken;
}
