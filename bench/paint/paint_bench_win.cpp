// Paint benchmark (figures, not a test): one full paint pass against a bare full-frame BitBlt of
// the same size into the same window, at 96 DPI (1180 × 760) and at 144 DPI (1770 × 1140, 2.25×
// the pixels), each against one 60 Hz frame, and the process's GDI objects before and after
// 10,000 paints. Run through scripts/bench-paint (Wine + a virtual display).
#include "base/win.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <vector>

#include "../../tests/support/gdi_count_win.h"
#include "base/state.h"
#include "servers/catalogue.h"
#include "ui/draw/dpi_win.h"
#include "ui/draw/frame.h"
#include "ui/draw/paint_win.h"
#include "ui/view/scale.h"
#include "ui/view/view.h"

namespace {

using Clock = std::chrono::steady_clock;

// A paint pass should fit in one frame of a 60 Hz display.
constexpr double frameMicros = 1e6 / 60;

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
        table[i] = ServerStatus{online ? serverOnline : serverOffline, online ? "de_dust2" : "—", online ? 12 : 0,
                                online ? 32 : 0, online ? 7 : 0};
    }
    return makeView(gameCS16, page, {"C:\\Steam", "C:\\HL", "C:\\CS2"}, {}, false, table);
}

// One DPI's figures for both pages; the fonts and tile icons are made for that DPI first.
void benchDpi(HDC target, int dpi) {
    PaintKit kit = makePaintKit(dpi);
    const Rect client = scaledRect(clientArea, dpi);
    const int width = client.Right, height = client.Bottom;
    const Canvas window{deviceContextOf(target), &kit};
    for (Page page : {pageOverview, pageServers}) {
        // A paint draws the list its step built; the step's own build is timed apart.
        const Elements list = elements(benchView(page));
        auto paints = timeRuns(500, [&] { composeAndCopy(window, list, false, width, height); });
        auto builds = timeRuns(500, [&] { return elements(benchView(page)).size(); });
        HDC source = CreateCompatibleDC(target);
        HBITMAP bitmap = CreateCompatibleBitmap(target, width, height);
        HGDIOBJ old = SelectObject(source, bitmap);
        auto blits = timeRuns(500, [&] { BitBlt(target, 0, 0, width, height, source, 0, 0, SRCCOPY); });
        // Where the time goes: the drawing alone, into a memory bitmap made beforehand.
        const Canvas memory{deviceContextOf(source), &kit};
        auto composeOnly = timeRuns(500, [&] {
            drawFrame(&memory, list, false, clientArea.Right, clientArea.Bottom);
        });
        SelectObject(source, old);
        DeleteObject(bitmap);
        DeleteDC(source);
        double paintMedian = percentile(paints, 0.5);
        double blitMedian = percentile(blits, 0.5);
        printf("%d DPI (%d x %d), %s page: paint pass median %.0f us (p95 %.0f us; goal within "
               "one 60 Hz frame, %.0f us: %s); bare BitBlt median %.0f us; ratio %.1fx\n",
               dpi, width, height, page == pageOverview ? "overview" : "servers", paintMedian,
               percentile(paints, 0.95), frameMicros, paintMedian <= frameMicros ? "met" : "MISSED",
               blitMedian, paintMedian / blitMedian);
        printf("  of which drawing the frame into a ready memory bitmap: median %.0f us\n",
               percentile(composeOnly, 0.5));
        printf("  a step's build of the view and its element list (once per step, not per paint): "
               "median %.0f us\n", percentile(builds, 0.5));
    }
    freePaintKit(kit);
}

} // namespace

int wmain() {
    // The window holds the largest client area measured, so no pass is clipped.
    const Rect largest = scaledRect(clientArea, 144);
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"KavrinPaintBench";
    RegisterClassW(&wc);
    HWND window = CreateWindowW(L"KavrinPaintBench", L"bench", WS_POPUP | WS_VISIBLE, 0, 0,
                                largest.Right, largest.Bottom, nullptr, nullptr, wc.hInstance,
                                nullptr);
    hwndMain.store(windowHandleOf(window));
    HDC target = GetDC(window);

    for (int dpi : {96, 144}) benchDpi(target, dpi);

    PaintKit kit = makePaintKit(96);
    const Canvas at96{deviceContextOf(target), &kit};
    long before = gdiObjects();
    const Elements servers96 = elements(benchView(pageServers));
    for (int i = 0; i < 10000; ++i) composeAndCopy(at96, servers96, false, 1180, 760);
    long after = gdiObjects();
    printf("GDI objects before 10,000 paints: %ld, after: %ld (goal: equal)\n", before, after);
    freePaintKit(kit);
    ReleaseDC(window, target);
    return before == after ? 0 : 1;
}
