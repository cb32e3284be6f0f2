// Where the window goes and at which scale, and the player's own placement kept through a screen
// that is for a while too small for it (a fullscreen game's display mode, and back). Pure: the
// Win32 side (app/window_fit_win.cpp) reads the monitors and moves the window.
#pragma once
#include <vector>

#include "ui/view/fit.h"

// A monitor as a fit sees it: its whole area and its work area (device pixels, virtual-screen
// coordinates) and its DPI.
struct MonitorArea {
    Rect Bounds;
    Rect Work;
    int Dpi = layoutDpi;
};

// The window's caption and borders at a DPI, device pixels.
struct FrameSize {
    int Width = 0;
    int Height = 0;
};

// Where the window goes (its whole rectangle, caption and borders included) and the scale its
// client area is drawn at.
struct WindowFit {
    Rect Window;
    ::Scale Scale; // qualified: the field shares the type's name
};

// The window on monitor from its top-left corner at from: the largest scale at which it fits
// the work area (fitScale), moved, not resized, so that it lies inside it (placedInside).
WindowFit fitOnMonitor(const MonitorArea& monitor, FrameSize frame, Point from);

// The display's arrangement: the virtual screen and the primary monitor's size. A display-mode
// change alters it; the window moving between monitors, or a new work area, does not.
struct DisplayLayout {
    Rect Virtual;
    int PrimaryWidth = 0;
    int PrimaryHeight = 0;

    bool operator==(const DisplayLayout&) const = default;
};

// The player's placement and what the last fit of ours did; one field of the window's state.
struct WindowPlacement {
    bool Known = false;   // false until the window is first placed
    Point TopLeft;        // where the player put the window, or where Windows gave it
    DisplayLayout Layout; // the display's arrangement the placement was made on
    Rect Fitted;          // what our last fit set: the window moving there is our own doing
    bool Fitting = false; // our own move is under way: the messages it sends are ours
};

// Where a fit starts from: the player's placement, or the window's corner now before it has one.
Point fitOrigin(const WindowPlacement& p, Point now);

// How a move of the window (not minimised) reached it.
enum class MoveCause {
    Moved,       // WM_WINDOWPOSCHANGED: by the player, Windows, another program or our own fit
    PlayerMoved, // WM_EXITSIZEMOVE: the player's drag or keyboard move ended here
    Given,       // Windows' choice: the window's first place, a DPI change's suggested rectangle
};

// The window moved to window while the display's arrangement is now. It becomes the player's
// placement unless it is our own fit (under way, or the window restored to the rectangle a fit
// set while it was minimised) or the system's answer to a display change (the arrangement is
// no longer the placement's): those never overwrite it.
void windowMoved(WindowPlacement& p, const Rect& window, const DisplayLayout& now, MoveCause cause);

// Our fit set the window to fit while the arrangement is now, own being the monitor's own
// scale. Where the fit is the placement itself, whole (its corner, at its own scale), the
// placement belongs to this arrangement from now on.
void windowFitted(WindowPlacement& p, const WindowFit& fit, const DisplayLayout& now, Scale own);

// A rectangle in the workspace coordinates of GetWindowPlacement/SetWindowPlacement: relative to
// the work area of the monitor it lies on, where screen coordinates are relative to the monitor.
Rect toWorkspace(const Rect& screen, const MonitorArea& monitor);
Rect fromWorkspace(const Rect& workspace, const MonitorArea& monitor);

// The monitor (its position in monitors) a window at window is going to when its DPI becomes
// dpi (WM_GETDPISCALEDSIZE): of the monitors at that DPI the one the window overlaps most, else
// the one under the cursor, else the nearest to the window; -1 when none is at that DPI.
int monitorGoingTo(const std::vector<MonitorArea>& monitors, int dpi, const Rect& window, Point cursor);
