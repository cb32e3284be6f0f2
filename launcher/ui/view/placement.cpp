// The window's fit on a monitor and the player's placement.
#include "ui/view/placement.h"

#include <algorithm>

namespace {

Point topLeft(const Rect& r) {
    return {r.Left, r.Top};
}

bool samePoint(Point a, Point b) {
    return a.X == b.X && a.Y == b.Y;
}

void placedBy(WindowPlacement& p, const Rect& window, const DisplayLayout& now) {
    p.Known = true;
    p.TopLeft = topLeft(window);
    p.Layout = now;
    p.Fitted = {}; // the window left the rectangle of our last fit
}

long long overlap(const Rect& a, const Rect& b) {
    const long long width = std::min(a.Right, b.Right) - std::max(a.Left, b.Left);
    const long long height = std::min(a.Bottom, b.Bottom) - std::max(a.Top, b.Top);
    return width > 0 && height > 0 ? width * height : 0;
}

// Right and bottom edges exclusive, as a monitor's are.
bool holds(const Rect& r, Point p) {
    return r.Left <= p.X && p.X < r.Right && r.Top <= p.Y && p.Y < r.Bottom;
}

// The squared distance from the window's centre to the nearest point of r (0 inside it).
long long distanceSquared(const Rect& r, const Rect& window) {
    const long long x = (static_cast<long long>(window.Left) + window.Right) / 2;
    const long long y = (static_cast<long long>(window.Top) + window.Bottom) / 2;
    const long long dx = x < r.Left ? r.Left - x : x >= r.Right ? x - (r.Right - 1) : 0;
    const long long dy = y < r.Top ? r.Top - y : y >= r.Bottom ? y - (r.Bottom - 1) : 0;
    return dx * dx + dy * dy;
}

Rect offsetBy(const Rect& r, int dx, int dy) {
    return {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy};
}

} // namespace

WindowFit fitOnMonitor(const MonitorArea& monitor, FrameSize frame, Point from) {
    const Rect& work = monitor.Work;
    const Scale scale = fitScale({monitor.Dpi, work.Right - work.Left, work.Bottom - work.Top,
                                  frame.Width, frame.Height});
    const int width = scaled(clientArea.Right, scale) + frame.Width;
    const int height = scaled(clientArea.Bottom, scale) + frame.Height;
    return {placedInside({from.X, from.Y, from.X + width, from.Y + height}, work), scale};
}

Point fitOrigin(const WindowPlacement& p, Point now) {
    return p.Known ? p.TopLeft : now;
}

void windowMoved(WindowPlacement& p, const Rect& window, const DisplayLayout& now, MoveCause cause) {
    if (cause == MoveCause::Moved) {
        if (p.Fitting || (p.Known && window == p.Fitted)) return; // our own fit
        if (p.Known && !(now == p.Layout)) return; // the system's answer to a display change
    }
    placedBy(p, window, now);
}

void windowFitted(WindowPlacement& p, const WindowFit& fit, const DisplayLayout& now, Scale own) {
    p.Fitted = fit.Window;
    if (p.Known && samePoint(topLeft(fit.Window), p.TopLeft) && fit.Scale == own) p.Layout = now;
}

Rect toWorkspace(const Rect& screen, const MonitorArea& monitor) {
    return offsetBy(screen, monitor.Bounds.Left - monitor.Work.Left, monitor.Bounds.Top - monitor.Work.Top);
}

Rect fromWorkspace(const Rect& workspace, const MonitorArea& monitor) {
    return offsetBy(workspace, monitor.Work.Left - monitor.Bounds.Left, monitor.Work.Top - monitor.Bounds.Top);
}

int monitorGoingTo(const std::vector<MonitorArea>& monitors, int dpi, const Rect& window, Point cursor) {
    int best = -1;
    long long bestOverlap = 0;
    int underCursor = -1;
    int nearest = -1;
    long long nearestDistance = 0;
    for (size_t i = 0; i < monitors.size(); ++i) {
        const MonitorArea& m = monitors[i];
        if (m.Dpi != dpi) continue;
        const int at = static_cast<int>(i);
        const long long shared = overlap(m.Bounds, window);
        if (shared > bestOverlap) {
            best = at;
            bestOverlap = shared;
        }
        if (underCursor < 0 && holds(m.Bounds, cursor)) underCursor = at;
        const long long distance = distanceSquared(m.Bounds, window);
        if (nearest < 0 || distance < nearestDistance) {
            nearest = at;
            nearestDistance = distance;
        }
    }
    if (best >= 0) return best;
    return underCursor >= 0 ? underCursor : nearest;
}
