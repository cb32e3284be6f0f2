// A screen reader's view of the launcher, from another process through MSAA: one line per child
// of the client area, "role<TAB>name<TAB>left top width height[<TAB>focused]", in UTF-8.
//   a11y_reader.exe                 lists the children
//   a11y_reader.exe --invoke NAME   lists them, then performs the default action of NAME
//   a11y_reader.exe --watch SECONDS [EVENTS]
//                                   prints "watching", then "focus<TAB>name" for each focus
//                                   event and "show<TAB>name" for each object shown (the player
//                                   card) in the launcher's process, as a reader hears them;
//                                   ends after EVENTS of them, or after SECONDS at the latest
// Exit status: 0, 1 when the window or its object is missing, 2 when NAME is not a child.
#include <windows.h>

#include <ole2.h>
#include <oleacc.h>

#include <cstdio>
#include <string>

namespace {

std::string utf8(const std::wstring& text) {
    int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr,
                                   0, nullptr, nullptr);
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                        nullptr, nullptr);
    return out;
}

VARIANT child(long id) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

std::wstring nameOf(IAccessible* client, long id) {
    BSTR name = nullptr;
    client->get_accName(child(id), &name);
    std::wstring text = name ? std::wstring(name, SysStringLen(name)) : L"";
    SysFreeString(name);
    return text;
}

const char* roleName(IAccessible* client, long id) {
    VARIANT role;
    VariantInit(&role);
    client->get_accRole(child(id), &role);
    if (role.vt != VT_I4) return "?";
    switch (role.lVal) {
    case ROLE_SYSTEM_PUSHBUTTON:
        return "button";
    case ROLE_SYSTEM_STATICTEXT:
        return "text";
    case ROLE_SYSTEM_CLIENT:
        return "client";
    default:
        return "other";
    }
}

void printChild(IAccessible* client, long id) {
    LONG left = 0, top = 0, width = 0, height = 0;
    client->accLocation(&left, &top, &width, &height, child(id));
    VARIANT state;
    VariantInit(&state);
    client->get_accState(child(id), &state);
    bool focused = state.vt == VT_I4 && (state.lVal & STATE_SYSTEM_FOCUSED);
    std::string line = std::string(roleName(client, id)) + "\t" + utf8(nameOf(client, id)) +
                       "\t" + std::to_string(left) + " " + std::to_string(top) + " " +
                       std::to_string(width) + " " + std::to_string(height) +
                       (focused ? "\tfocused" : "") + "\n";
    fwrite(line.data(), 1, line.size(), stdout);
}

int read(const wchar_t* invoke) {
    HWND window = FindWindowW(L"KavrinGameLauncherWindow", nullptr);
    IAccessible* client = nullptr;
    if (!window || FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                                     IID_IAccessible,
                                                     reinterpret_cast<void**>(&client)))) {
        printf("no accessible client\n");
        return 1;
    }
    LONG count = 0;
    client->get_accChildCount(&count);
    printChild(client, CHILDID_SELF);
    long target = 0;
    for (long id = 1; id <= count; ++id) {
        printChild(client, id);
        if (invoke && nameOf(client, id) == invoke) target = id;
    }
    int status = 0;
    if (invoke) {
        HRESULT done = target ? client->accDoDefaultAction(child(target)) : E_INVALIDARG;
        printf("invoke\t%s\t0x%08lx\n", utf8(invoke).c_str(), static_cast<unsigned long>(done));
        status = SUCCEEDED(done) ? 0 : 2;
    }
    fflush(stdout);
    client->Release();
    return status;
}

int focusEventsHeard = 0;

void CALLBACK onFocusEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG childId,
                           DWORD, DWORD) {
    if (event != EVENT_OBJECT_FOCUS && event != EVENT_OBJECT_SHOW) return;
    if (event == EVENT_OBJECT_SHOW && (object != OBJID_CLIENT || childId == CHILDID_SELF)) return;
    IAccessible* source = nullptr;
    VARIANT id;
    VariantInit(&id);
    if (FAILED(AccessibleObjectFromEvent(window, static_cast<DWORD>(object),
                                         static_cast<DWORD>(childId), &source, &id))) {
        return;
    }
    BSTR name = nullptr;
    source->get_accName(id, &name);
    std::string line = (event == EVENT_OBJECT_FOCUS ? "focus\t" : "show\t") +
                       utf8(name ? std::wstring(name, SysStringLen(name)) : L"") + "\n";
    SysFreeString(name);
    source->Release();
    fwrite(line.data(), 1, line.size(), stdout);
    fflush(stdout);
    ++focusEventsHeard;
}

// Filtered by the launcher's process id alone: under Wine 8 a hook that also skips its own
// process hears nothing.
int watch(int seconds, int events) {
    HWND window = FindWindowW(L"KavrinGameLauncherWindow", nullptr);
    DWORD process = 0;
    if (!window || !GetWindowThreadProcessId(window, &process)) {
        printf("no launcher window\n");
        return 1;
    }
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_SHOW, EVENT_OBJECT_FOCUS, nullptr,
                                         onFocusEvent, process, 0, WINEVENT_OUTOFCONTEXT);
    printf("watching\n");
    fflush(stdout);
    ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(seconds) * 1000;
    while (GetTickCount64() < end && (events == 0 || focusEventsHeard < events)) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    }
    UnhookWinEvent(hook);
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    std::wstring mode = argc >= 3 ? argv[1] : L"";
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    int status = mode == L"--watch" ? watch(_wtoi(argv[2]), argc >= 4 ? _wtoi(argv[3]) : 0)
                                    : read(mode == L"--invoke" ? argv[2] : nullptr);
    CoUninitialize();
    return status;
}
