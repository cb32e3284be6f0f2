// Paint benchmark (figures, not a test): one full paint pass against a bare full-frame BitBlt of
// the same size into the same window, and the process's GDI objects before and after 10,000
// paints. Run through scripts/bench-paint (Wine + a virtual display).
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <vector>

#include "../../tests/support/gdi_count_win.h"
#include "base/state.h"
#include "servers/catalogue.h"
#include "ui/frame.h"
#include "ui/paint_win.h"
#include "ui/view.h"

namespace {

using Clock = std::chrono::steady_clock;


template <typename F>
std::vector<double> timeRuns(int runs, F&& body) {
    std::vector<double> micros;
    for (int i = 0; i < runs; ++i) {
        auto start = Clock::now();
        body();
        GdiFlush();
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::sort(micros.begin(), micros.end());
    return micros;
}

double percentile(const std::vector<double>& sorted, double p) {
    return sorted[static_cast<size_t>(p * (sorted.size() - 1))];
}

// A representative state: a mix of online and offline rows, Steam and both games found.
View benchView(Page page) {
    std::vector<ServerStatus> table(servers.size());
    for (size_t i = 0; i < table.size(); ++i) {
        bool online = i % 3 != 2;
        table[i] = ServerStatus{true, online, online ? "de_dust2" : "—", online ? 12 : 0,
                                online ? 32 : 0, online ? 7 : 0};
    }
    return makeView(gameCS16, page, {"C:\\Steam", "C:\\HL", "C:\\CS2"}, {}, false, table);
}

} // namespace

int wmain() {
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"KavrinPaintBench";
    RegisterClassW(&wc);
    HWND window = CreateWindowW(L"KavrinPaintBench", L"bench", WS_POPUP | WS_VISIBLE, 0, 0, 1180,
                                760, nullptr, nullptr, wc.hInstance, nullptr);
    hwndMain.store(window);
    createFonts();
    HDC target = GetDC(window);

    for (Page page : {pageOverview, pageServers}) {
        // Each pass builds its view, as paint does.
        auto paints = timeRuns(500, [&] { composeAndCopy(target, benchView(page), 1180, 760); });
        HDC source = CreateCompatibleDC(target);
        HBITMAP bitmap = CreateCompatibleBitmap(target, 1180, 760);
        HGDIOBJ old = SelectObject(source, bitmap);
        auto blits = timeRuns(500, [&] { BitBlt(target, 0, 0, 1180, 760, source, 0, 0, SRCCOPY); });
        // Where the time goes: the drawing alone, into a memory bitmap made beforehand.
        View view = benchView(page);
        auto composeOnly = timeRuns(500, [&] { drawFrame(source, view, 1180, 760); });
        SelectObject(source, old);
        DeleteObject(bitmap);
        DeleteDC(source);
        double paintMedian = percentile(paints, 0.5);
        double blitMedian = percentile(blits, 0.5);
        printf("%s page: paint pass median %.0f us (p95 %.0f us); bare BitBlt median %.0f us; "
               "ratio %.1fx (goal <= 10x)\n",
               page == pageOverview ? "overview" : "servers", paintMedian,
               percentile(paints, 0.95), blitMedian, paintMedian / blitMedian);
        printf("  of which drawing the frame into a ready memory bitmap: median %.0f us\n",
               percentile(composeOnly, 0.5));
    }

    long before = gdiObjects();
    for (int i = 0; i < 10000; ++i) composeAndCopy(target, benchView(pageServers), 1180, 760);
    long after = gdiObjects();
    printf("GDI objects before 10,000 paints: %ld, after: %ld (goal: equal)\n", before, after);
    ReleaseDC(window, target);
    return before == after ? 0 : 1;
}
