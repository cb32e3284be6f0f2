// The full server's question under Wine: a task dialog owned by the window, with the window's
// title, the question and the three Slovak answers; Enter chooses "Počkať na miesto", Esc
// "Zrušiť", and each button comes back as its own answer.
#include "base/win.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "../../support/wintest_text.h"
#include "base/state.h"
#include "ui/input/full_server_dialog.h"

namespace {

const std::string question = "Server Kavrin Dust2 Only je plný (32/32).";

struct Seen {
    HWND Owner = nullptr;
    std::string Title;
    std::vector<std::string> Texts;   // static texts
    std::vector<std::string> Buttons; // button labels
};

std::string textOf(HWND window) {
    wchar_t text[512] = {};
    GetWindowTextW(window, text, 512);
    return narrow(text);
}

BOOL CALLBACK collect(HWND child, LPARAM out) {
    Seen& seen = *reinterpret_cast<Seen*>(out);
    wchar_t cls[64] = {};
    GetClassNameW(child, cls, 64);
    const std::string text = textOf(child);
    if (text.empty()) return TRUE;
    if (_wcsicmp(cls, L"Button") == 0) seen.Buttons.push_back(text);
    if (_wcsicmp(cls, L"Static") == 0) seen.Texts.push_back(text);
    return TRUE;
}

BOOL CALLBACK findDialog(HWND window, LPARAM out) {
    wchar_t cls[64] = {};
    GetClassNameW(window, cls, 64);
    if (wcscmp(cls, L"#32770") != 0 || !IsWindowVisible(window)) return TRUE;
    *reinterpret_cast<HWND*>(out) = window;
    return FALSE;
}

// The dialog the UI thread shows, within 10 s; null when none came (then the UI thread is told
// to quit, which ends a dialog nobody found, so the test ends either way).
HWND waitForDialog(DWORD uiThread) {
    for (int i = 0; i < 1000; ++i) {
        HWND found = nullptr;
        EnumThreadWindows(uiThread, findDialog, reinterpret_cast<LPARAM>(&found));
        if (found != nullptr) return found;
        Sleep(10);
    }
    PostThreadMessageW(uiThread, WM_QUIT, 0, 0);
    return nullptr;
}

HWND buttonLabelled(HWND dialog, const std::wstring& label) {
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t text[256] = {};
        GetWindowTextW(child, text, 256);
        if (label == text) return child;
    }
    return nullptr;
}

struct FullServerDialogTest : testing::Test {
    HWND Window = nullptr;

    void SetUp() override {
        WNDCLASSW wc{};
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"KavrinDialogTest";
        RegisterClassW(&wc);
        Window = CreateWindowExW(0, wc.lpszClassName, L"Kavrin Game Launcher", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 0, 0, 1180, 760, nullptr, nullptr, wc.hInstance, nullptr);
        ASSERT_NE(Window, nullptr);
        hwndMain.store(windowHandleOf(Window));
    }
    void TearDown() override {
        hwndMain.store(nullptr);
        DestroyWindow(Window);
    }

    // Asks on this (the UI) thread while another thread looks at the dialog and answers it with
    // answer(dialog); returns the choice and what was seen.
    template <typename Answer>
    FullServerChoice ask(Seen& seen, Answer answer) {
        const DWORD uiThread = GetCurrentThreadId();
        std::thread other([&] {
            HWND dialog = waitForDialog(uiThread);
            if (dialog == nullptr) return;
            seen.Owner = GetWindow(dialog, GW_OWNER);
            seen.Title = textOf(dialog);
            EnumChildWindows(dialog, collect, reinterpret_cast<LPARAM>(&seen));
            answer(dialog);
        });
        const FullServerChoice choice = askFullServer(question);
        other.join();
        return choice;
    }
};

void pressKey(HWND dialog, WPARAM key) {
    HWND focus = GetWindow(dialog, GW_CHILD);
    for (HWND child = focus; child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (GetWindowLongW(child, GWL_STYLE) & BS_DEFPUSHBUTTON) focus = child;
    }
    PostMessageW(focus, WM_KEYDOWN, key, 0);
    PostMessageW(focus, WM_KEYUP, key, 0xC0000001);
}

// Every dialog is looked at; each is answered another way. (Under Wine without a window manager a
// dialog takes about 2 s to go after its answer, so there are only as many as answers to tell.)
TEST_F(FullServerDialogTest, asksOwnedByTheWindowInSlovakAndEachAnswerComesBack) {
    struct Case {
        const wchar_t* Button; // null: the key
        WPARAM Key;
        FullServerChoice Choice;
        const char* What;
    };
    const Case cases[] = {
        {nullptr, VK_RETURN, FullServerChoice::Wait, "Enter: the default answer"},
        {nullptr, VK_ESCAPE, FullServerChoice::Cancel, "Esc"},
        {L"Pripojiť aj tak", 0, FullServerChoice::JoinAnyway, "Pripojiť aj tak"},
        {L"Zrušiť", 0, FullServerChoice::Cancel, "Zrušiť"},
    };
    for (const Case& c : cases) {
        Seen seen;
        const FullServerChoice choice = ask(seen, [&c](HWND dialog) {
            if (c.Button == nullptr) {
                pressKey(dialog, c.Key);
            } else {
                PostMessageW(buttonLabelled(dialog, c.Button), BM_CLICK, 0, 0);
            }
        });
        EXPECT_EQ(choice, c.Choice) << c.What;
        EXPECT_EQ(seen.Owner, Window) << c.What;
        EXPECT_EQ(seen.Title, "Kavrin Game Launcher") << c.What;
        EXPECT_NE(std::find(seen.Texts.begin(), seen.Texts.end(), question), seen.Texts.end()) << c.What;
        EXPECT_EQ(seen.Buttons, (std::vector<std::string>{"Počkať na miesto", "Pripojiť aj tak", "Zrušiť"}))
            << c.What;
    }
}

} // namespace
