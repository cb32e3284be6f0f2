// Layout units (the 96-DPI pixels of layout.h) to device pixels and back. A scale is a ratio:
// a display's DPI over 96, or, where the window would not fit its screen at that DPI, a
// smaller one (ui/view/fit.h). One rounding rule for every coordinate, length, radius and font
// height: v × Num / Den, halves rounded up. Each edge is mapped on its own, so rectangles that
// touch at 96 DPI still touch, with no gap and no overlap. At 96 DPI both directions are the
// identity.
#pragma once
#include "layout.h"

inline constexpr int layoutDpi = 96;

// Device pixels per layout unit: Num / Den.
struct Scale {
    int Num = layoutDpi;
    int Den = layoutDpi;

    bool operator==(const Scale&) const = default;
};

// A display's own scale.
constexpr Scale dpiScale(int dpi) {
    return {dpi, layoutDpi};
}

constexpr int floorDiv(long long a, long long b) {
    long long q = a / b;
    return static_cast<int>(q * b > a ? q - 1 : q);
}

// A layout coordinate or length in device pixels.
constexpr int scaled(int v, Scale s) {
    return floorDiv(static_cast<long long>(v) * s.Num + s.Den / 2, s.Den);
}

constexpr Rect scaledRect(const Rect& r, Scale s) {
    return {scaled(r.Left, s), scaled(r.Top, s), scaled(r.Right, s), scaled(r.Bottom, s)};
}

constexpr Point scaledPoint(const Point& p, Scale s) {
    return {scaled(p.X, s), scaled(p.Y, s)};
}

// A pen scales with the display but never gets thinner than one device pixel.
constexpr int penWidth(int layoutWidth, Scale s) {
    int w = scaled(layoutWidth, s);
    return w < 1 ? 1 : w;
}

// The inverse for the mouse: the largest layout coordinate whose scaled edge is at or left of
// the device pixel. With the inclusive hit rule, every device pixel that a rectangle paints
// maps inside that rectangle.
constexpr int layoutCoordinate(int devicePixel, Scale s) {
    return floorDiv(static_cast<long long>(devicePixel) * s.Den + s.Den - s.Den / 2 - 1, s.Num);
}

constexpr Point toLayoutPoint(int deviceX, int deviceY, Scale s) {
    return {layoutCoordinate(deviceX, s), layoutCoordinate(deviceY, s)};
}

// The smallest layout length whose scaled size covers devicePixels (a background that must
// reach the last device pixel).
constexpr int layoutCover(int devicePixels, Scale s) {
    return layoutCoordinate(devicePixels - 1, s) + 1;
}

// The same at a display's DPI.
constexpr int scaled(int v, int dpi) { return scaled(v, dpiScale(dpi)); }
constexpr Rect scaledRect(const Rect& r, int dpi) { return scaledRect(r, dpiScale(dpi)); }
constexpr int penWidth(int layoutWidth, int dpi) { return penWidth(layoutWidth, dpiScale(dpi)); }
constexpr int layoutCoordinate(int devicePixel, int dpi) {
    return layoutCoordinate(devicePixel, dpiScale(dpi));
}
constexpr Point toLayoutPoint(int deviceX, int deviceY, int dpi) {
    return toLayoutPoint(deviceX, deviceY, dpiScale(dpi));
}
constexpr int layoutCover(int devicePixels, int dpi) { return layoutCover(devicePixels, dpiScale(dpi)); }
