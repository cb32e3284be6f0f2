// The mouse under Wine: a double click whose second click waits in the queue behind a slow
// action (a shell hand-over can take seconds) is still a double click, because presses are
// timed by their messages, not by when they are handled.
#include "base/win.h"

#include <gtest/gtest.h>

#include "base/state.h"
#include "ui/input/pointer.h"
#include "ui/input/pointer_win.h"
#include "ui/input/step.h"

namespace {

constexpr int actionMS = 800;
const LPARAM onWebButton = MAKELPARAM(100, 520); // KAVRIN WEB at 96 DPI

WindowState testState;
int actions = 0;

// The launcher's own steps for the two messages; the action is a stand-in that takes long.
LRESULT CALLBACK testWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN:
        handlePress(testState, pressOfMessage(lParam, Scale{}), systemDoubleClickLimits());
        finishStep(testState, {});
        return 0;
    case WM_LBUTTONUP: {
        const Point at = layoutPointOfMessage(lParam, Scale{});
        if (completeClick(testState, at.X, at.Y).Kind != ActionKind::None) {
            ++actions;
            Sleep(actionMS);
        }
        finishStep(testState, {});
        return 0;
    }
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

struct SlowActionTest : testing::Test {
    HWND Window = nullptr;

    void SetUp() override {
        WNDCLASSW wc{};
        wc.lpfnWndProc = testWindowProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"KavrinPointerTest";
        RegisterClassW(&wc);
        Window = CreateWindowExW(0, wc.lpszClassName, L"test", WS_POPUP, 0, 0, 1180, 760, nullptr,
                                 nullptr, wc.hInstance, nullptr);
        ASSERT_NE(Window, nullptr);
        hwndMain.store(windowHandleOf(Window));
        testState = WindowState{};
        testState.Window = windowHandleOf(Window);
        finishStep(testState, {}); // the first list, which clicks are tested against
        actions = 0;
    }

    void TearDown() override {
        hwndMain.store(nullptr);
        DestroyWindow(Window);
    }

    void postClick() {
        PostMessageW(Window, WM_LBUTTONDOWN, MK_LBUTTON, onWebButton);
        PostMessageW(Window, WM_LBUTTONUP, 0, onWebButton);
    }

    void pump() {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    }
};

TEST_F(SlowActionTest, aDoubleClickBehindASlowActionActsOnce) {
    ASSERT_GE(GetDoubleClickTime(), 200u);
    ASSERT_LT(GetDoubleClickTime(), static_cast<UINT>(actionMS)) << "else the test proves nothing";
    postClick();
    postClick();
    pump(); // the second press is handled 800 ms after the first, but was sent with it
    EXPECT_EQ(actions, 1);
}

// The control: two clicks sent further apart than the double-click time both act, however
// they wait in the queue.
TEST_F(SlowActionTest, twoClicksSentApartActTwice) {
    postClick();
    Sleep(GetDoubleClickTime() + 150);
    postClick();
    pump();
    EXPECT_EQ(actions, 2);
}

} // namespace
