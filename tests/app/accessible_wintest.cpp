// The client area's IAccessible in process, reached as a reader reaches it (WM_GETOBJECT through
// AccessibleObjectFromWindow): children, names, roles, locations, focus, hit testing, and the
// default action arriving at the click path through the message loop.
#include <gtest/gtest.h>

#include "app/accessible_win.h"

#include <ole2.h>
#include <oleacc.h>

#include <string>
#include <vector>

#include "../support/list_builds.h"
#include "base/state.h"
#include "ui/a11y/reader.h"
#include "ui/input/step.h"

namespace {

constexpr int windowLeft = 100;
constexpr int windowTop = 60;

// The test window's own state, and the scale it is drawn at (96 DPI: layout units on screen).
WindowState testState;
const PaintKit testKit;

LRESULT CALLBACK testWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_GETOBJECT:
        return answerGetObject(hwnd, testState, testKit, wParam, lParam);
    case msgAccessibleAction:
        performAccessibleAction(testState, wParam, lParam);
        return 0;
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

VARIANT child(long id) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

std::wstring wide(const std::string& text) {
    std::optional<std::u16string> u = utf16(text);
    return u ? std::wstring(u->begin(), u->end()) : L"(not UTF-8)";
}

std::wstring taken(BSTR b) {
    std::wstring s = b ? std::wstring(b, SysStringLen(b)) : L"(null)";
    SysFreeString(b);
    return s;
}

void pumpMessages() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessageW(&msg);
    }
}

struct ClientAccessibleTest : testing::Test {
    HWND Window = nullptr;
    IAccessible* Client = nullptr;

    void SetUp() override {
        ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
        WNDCLASSW wc{};
        wc.lpfnWndProc = testWindowProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"KavrinAccessibleTest";
        RegisterClassW(&wc);
        // A popup: no frame, so the client area starts at the window's corner.
        Window = CreateWindowExW(0, wc.lpszClassName, L"test", WS_POPUP, windowLeft, windowTop,
                                 1180, 760, nullptr, nullptr, wc.hInstance, nullptr);
        ASSERT_NE(Window, nullptr);
        hwndMain.store(windowHandleOf(Window));
        testState = WindowState{};
        testState.Window = windowHandleOf(Window);
        finishStep(testState, {}); // the first list, which the window would paint
        ASSERT_EQ(AccessibleObjectFromWindow(Window, static_cast<DWORD>(OBJID_CLIENT),
                                             IID_IAccessible, reinterpret_cast<void**>(&Client)),
                  S_OK);
        ASSERT_NE(Client, nullptr);
    }

    void TearDown() override {
        if (Client) Client->Release();
        hwndMain.store(nullptr);
        DestroyWindow(Window);
        pumpMessages();
        CoUninitialize();
    }

    // The 1-based id of the child with this name; 0 when there is none.
    long idOf(const std::wstring& name) {
        LONG count = 0;
        Client->get_accChildCount(&count);
        for (long id = 1; id <= count; ++id) {
            BSTR b = nullptr;
            Client->get_accName(child(id), &b);
            if (taken(b) == name) return id;
        }
        return 0;
    }
};

TEST_F(ClientAccessibleTest, childrenCarryTheViewsNamesRolesAndScreenRectangles) {
    // The painted list's children: what the window shows.
    const ReaderChildren expected = readerChildren(testState.Frame.List);
    LONG count = 0;
    ASSERT_EQ(Client->get_accChildCount(&count), S_OK);
    ASSERT_EQ(static_cast<size_t>(count), expected.size());
    ASSERT_GT(count, 20);
    for (long id = 1; id <= count; ++id) {
        const ReaderChild& c = expected[static_cast<size_t>(id - 1)];
        SCOPED_TRACE(c.Name);
        BSTR name = nullptr;
        ASSERT_EQ(Client->get_accName(child(id), &name), S_OK);
        EXPECT_EQ(taken(name), wide(c.Name));
        VARIANT role;
        ASSERT_EQ(Client->get_accRole(child(id), &role), S_OK);
        const bool button = c.Of.Role == ElementRole::Button;
        EXPECT_EQ(role.lVal, button ? ROLE_SYSTEM_PUSHBUTTON : ROLE_SYSTEM_STATICTEXT);
        VARIANT state;
        ASSERT_EQ(Client->get_accState(child(id), &state), S_OK);
        EXPECT_EQ(state.lVal, button ? STATE_SYSTEM_FOCUSABLE : STATE_SYSTEM_READONLY);
        LONG left = 0, top = 0, width = 0, height = 0;
        ASSERT_EQ(Client->accLocation(&left, &top, &width, &height, child(id)), S_OK);
        EXPECT_EQ(left, windowLeft + c.Of.Area.Left);
        EXPECT_EQ(top, windowTop + c.Of.Area.Top);
        EXPECT_EQ(width, c.Of.Area.Right - c.Of.Area.Left);
        EXPECT_EQ(height, c.Of.Area.Bottom - c.Of.Area.Top);
        BSTR action = nullptr;
        Client->get_accDefaultAction(child(id), &action);
        EXPECT_EQ(taken(action), button ? L"Stlačiť" : L"(null)");
    }
    EXPECT_NE(idOf(L"PRIPOJIŤ, Kavrin Public"), 0) << "Slovak letters arrive intact";
    VARIANT self;
    ASSERT_EQ(Client->get_accRole(child(CHILDID_SELF), &self), S_OK);
    EXPECT_EQ(self.lVal, ROLE_SYSTEM_CLIENT);
    IDispatch* simple = reinterpret_cast<IDispatch*>(1);
    EXPECT_EQ(Client->get_accChild(child(1), &simple), S_FALSE) << "children are simple elements";
    EXPECT_EQ(simple, nullptr);
    BSTR none = nullptr;
    EXPECT_EQ(Client->get_accName(child(count + 1), &none), E_INVALIDARG);
}

TEST_F(ClientAccessibleTest, defaultActionTakesTheClickPathFromTheMessageLoop) {
    long servers = idOf(wide("HERNÉ SERVERY  ·  7"));
    ASSERT_NE(servers, 0);
    ASSERT_EQ(Client->accDoDefaultAction(child(servers)), S_OK);
    EXPECT_EQ(testState.ActivePage, pageOverview) << "posted: the reader's call returns first";
    pumpMessages();
    EXPECT_EQ(testState.ActivePage, pageServers);
    long refresh = idOf(L"OBNOVIŤ STAV SERVEROV");
    EXPECT_NE(refresh, 0) << "the children follow the page";
    EXPECT_EQ(Client->accDoDefaultAction(child(1)), DISP_E_MEMBERNOTFOUND)
        << "static text has no action";
    long cs2 = idOf(L"Counter-Strike 2, CS2 server + Steam");
    ASSERT_NE(cs2, 0);
    ASSERT_EQ(Client->accDoDefaultAction(child(cs2)), S_OK);
    pumpMessages();
    EXPECT_EQ(testState.SelectedGame, gameCS2);
    EXPECT_EQ(testState.ActivePage, pageOverview);
}

TEST_F(ClientAccessibleTest, focusAndHitTestNameChildren) {
    long card = idOf(L"Counter-Strike 1.6, 7 Kavrin serverov");
    ASSERT_NE(card, 0);
    testState.HasKeyboardFocus = true;
    ASSERT_EQ(Client->accSelect(SELFLAG_TAKEFOCUS, child(card)), S_OK);
    VARIANT focus;
    ASSERT_EQ(Client->get_accFocus(&focus), S_OK);
    EXPECT_EQ(focus.vt, VT_I4);
    EXPECT_EQ(focus.lVal, card);
    VARIANT state;
    ASSERT_EQ(Client->get_accState(child(card), &state), S_OK);
    EXPECT_EQ(state.lVal, STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED);
    // In a window without the keyboard focus no child is told to be focused.
    testState.HasKeyboardFocus = false;
    VARIANT away;
    Client->get_accFocus(&away);
    EXPECT_FALSE(away.vt == VT_I4 && away.lVal == card) << "the card is not reported focused";
    ASSERT_EQ(Client->get_accState(child(card), &state), S_OK);
    EXPECT_EQ(state.lVal, STATE_SYSTEM_FOCUSABLE);
    testState.HasKeyboardFocus = true;

    const long connect = idOf(L"PRIPOJIŤ, Kavrin Public");
    ASSERT_NE(connect, 0);
    VARIANT hit;
    ASSERT_EQ(Client->accHitTest(windowLeft + 1000, windowTop + 490, &hit), S_OK);
    EXPECT_EQ(hit.vt, VT_I4);
    EXPECT_EQ(hit.lVal, connect);
    ASSERT_EQ(Client->accHitTest(windowLeft + 500, windowTop + 490, &hit), S_OK);
    ASSERT_EQ(hit.vt, VT_I4);
    ASSERT_NE(hit.lVal, CHILDID_SELF);
    BSTR row = nullptr;
    Client->get_accName(hit, &row);
    EXPECT_EQ(taken(row).rfind(L"Kavrin Public, ", 0), 0u) << "the row around the button";
    // Between the launch panel and the statistics: the client itself.
    ASSERT_EQ(Client->accHitTest(windowLeft + 600, windowTop + 320, &hit), S_OK);
    EXPECT_EQ(hit.vt, VT_I4);
    EXPECT_EQ(hit.lVal, CHILDID_SELF);
    EXPECT_EQ(Client->accHitTest(windowLeft - 5, windowTop + 150, &hit), S_FALSE);
}

// A reader's questions read the painted list: none builds one. What it asks the window to do
// is a step of the window, and builds the list once.
TEST_F(ClientAccessibleTest, questionsBuildNoListAndRequestsOne) {
    takeListBuilds();
    LONG count = 0;
    ASSERT_EQ(Client->get_accChildCount(&count), S_OK);
    for (long id = 0; id <= count; ++id) {
        BSTR b = nullptr;
        Client->get_accName(child(id), &b);
        taken(b);
        VARIANT v;
        Client->get_accRole(child(id), &v);
        Client->get_accState(child(id), &v);
        LONG left = 0, top = 0, width = 0, height = 0;
        Client->accLocation(&left, &top, &width, &height, child(id));
        Client->get_accDefaultAction(child(id), &b);
        taken(b);
    }
    VARIANT v;
    Client->accHitTest(windowLeft + 1000, windowTop + 490, &v);
    Client->get_accFocus(&v);
    EXPECT_EQ(takeListBuilds(), 0) << "questions";
    testState.HasKeyboardFocus = true;
    ASSERT_EQ(Client->accSelect(SELFLAG_TAKEFOCUS, child(idOf(L"KAVRIN WEB"))), S_OK);
    EXPECT_EQ(takeListBuilds(), 1) << "accSelect";
    ASSERT_EQ(Client->accDoDefaultAction(child(idOf(wide("HERNÉ SERVERY  ·  7")))), S_OK);
    pumpMessages();
    EXPECT_EQ(testState.ActivePage, pageServers);
    EXPECT_EQ(takeListBuilds(), 1) << "the default action";
}

} // namespace
