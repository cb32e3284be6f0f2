// The window's DPI where GetDpiForWindow is missing (Windows 8.1 and Windows 10 before 1607):
// the monitor's DPI, not the primary display's.
#include "base/win.h"

#include <gtest/gtest.h>

#include "ui/draw/dpi_win.h"

namespace {

UINT monitorDpi = 0;
HMONITOR askedMonitor = nullptr;

HRESULT WINAPI fakeForMonitor(HMONITOR monitor, int kind, UINT* x, UINT* y) {
    askedMonitor = monitor;
    if (kind != 0) return E_INVALIDARG; // only the effective DPI is asked for
    *x = *y = monitorDpi;
    return S_OK;
}

UINT WINAPI fakeForWindow(HWND) {
    return 120;
}

struct DpiFallbackTest : testing::Test {
    HWND Window = nullptr;
    void SetUp() override {
        Window = CreateWindowExW(0, L"STATIC", L"dpi", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(Window, nullptr);
    }
    void TearDown() override { DestroyWindow(Window); }
};

TEST_F(DpiFallbackTest, withoutGetDpiForWindowTheMonitorsDpiIsUsed) {
    monitorDpi = 144;
    askedMonitor = nullptr;
    EXPECT_EQ(windowDpi(Window, DpiCalls{nullptr, fakeForMonitor}), 144);
    EXPECT_EQ(askedMonitor, MonitorFromWindow(Window, MONITOR_DEFAULTTONEAREST));
    EXPECT_EQ(windowDpi(Window, DpiCalls{fakeForWindow, fakeForMonitor}), 120)
        << "GetDpiForWindow, where it exists, is asked first";
}

TEST_F(DpiFallbackTest, withNeitherCallTheScreensDpi) {
    HDC screen = GetDC(nullptr);
    const int logical = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(windowDpi(Window, DpiCalls{}), logical);
    monitorDpi = 0; // a monitor call that answers nothing usable
    EXPECT_EQ(windowDpi(Window, DpiCalls{nullptr, fakeForMonitor}), logical);
}

// The real shcore call, found by name, agrees with the system where both exist.
TEST_F(DpiFallbackTest, theRealMonitorCallAgrees) {
    HMODULE shcore = LoadLibraryW(L"shcore.dll");
    ASSERT_NE(shcore, nullptr);
    auto forMonitor = reinterpret_cast<decltype(DpiCalls::ForMonitor)>(
        reinterpret_cast<void*>(GetProcAddress(shcore, "GetDpiForMonitor")));
    ASSERT_NE(forMonitor, nullptr);
    EXPECT_EQ(windowDpi(Window, DpiCalls{nullptr, forMonitor}), windowDpi(Window));
}

} // namespace
