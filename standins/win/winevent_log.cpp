// What a screen reader hears of the launcher, as NVDA and JAWS listen: an out-of-context
// WinEvent hook on the launcher's process, from another process. One line per event of the
// client area's object, "event<TAB>child id[<TAB>name]", in UTF-8; the name (read back through
// AccessibleObjectFromEvent, as a reader does) for focus, show and name changes.
//   winevent_log.exe SECONDS [UNTIL]
// prints "watching" once the hook is set, then the events until SECONDS have passed; with UNTIL,
// it ends half a second after the first event whose name begins with UNTIL (what came with that
// event is still heard). Exit status: 0, 1 when the window or the hook is missing.
#include <windows.h>

#include <ole2.h>
#include <oleacc.h>

#include <cstdio>
#include <string>

namespace {

std::string utf8(const std::wstring& text) {
    int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                                   nullptr);
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size, nullptr,
                        nullptr);
    return out;
}

const char* eventName(DWORD event) {
    switch (event) {
    case EVENT_OBJECT_SHOW: return "show";
    case EVENT_OBJECT_HIDE: return "hide";
    case EVENT_OBJECT_REORDER: return "reorder";
    case EVENT_OBJECT_FOCUS: return "focus";
    case EVENT_OBJECT_STATECHANGE: return "state";
    case EVENT_OBJECT_LOCATIONCHANGE: return "location";
    case EVENT_OBJECT_NAMECHANGE: return "name";
    default: return nullptr;
    }
}

std::string nameOf(HWND window, LONG object, LONG childId) {
    IAccessible* source = nullptr;
    VARIANT id;
    VariantInit(&id);
    if (FAILED(AccessibleObjectFromEvent(window, static_cast<DWORD>(object), static_cast<DWORD>(childId), &source,
                                         &id))) {
        return "?";
    }
    BSTR name = nullptr;
    source->get_accName(id, &name);
    std::string text = utf8(name ? std::wstring(name, SysStringLen(name)) : L"");
    SysFreeString(name);
    source->Release();
    return text;
}

void say(const std::string& line) {
    fwrite(line.data(), 1, line.size(), stdout);
    fflush(stdout);
}

std::string until;     // empty: none
ULONGLONG untilSeen = 0; // when an event named so arrived; 0: not yet

void CALLBACK onEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG childId, DWORD, DWORD) {
    const char* kind = eventName(event);
    if (kind == nullptr || object != OBJID_CLIENT) return;
    std::string line = std::string(kind) + "\t" + std::to_string(childId);
    if (event == EVENT_OBJECT_FOCUS || event == EVENT_OBJECT_SHOW || event == EVENT_OBJECT_NAMECHANGE) {
        const std::string name = nameOf(window, object, childId);
        line += "\t" + name;
        if (!until.empty() && untilSeen == 0 && name.rfind(until, 0) == 0) untilSeen = GetTickCount64();
    }
    say(line + "\n");
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    const int seconds = argc >= 2 ? _wtoi(argv[1]) : 30;
    if (argc >= 3) until = utf8(argv[2]);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    HWND window = FindWindowW(L"KavrinGameLauncherWindow", nullptr);
    DWORD process = 0;
    if (!window || !GetWindowThreadProcessId(window, &process)) {
        say("no launcher window\n");
        return 1;
    }
    // Filtered by the launcher's process alone: under Wine 8 a hook that also skips its own
    // process hears nothing.
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_SHOW, EVENT_OBJECT_NAMECHANGE, nullptr, onEvent, process, 0,
                                         WINEVENT_OUTOFCONTEXT);
    if (hook == nullptr) {
        say("no hook\n");
        return 1;
    }
    say("watching\n");
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(seconds) * 1000;
    while (GetTickCount64() < end && (untilSeen == 0 || GetTickCount64() < untilSeen + 500)) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    }
    UnhookWinEvent(hook);
    CoUninitialize();
    return 0;
}
