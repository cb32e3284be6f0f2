// Layout units (the 96-DPI pixels of layout.h) to device pixels and back. One rounding rule for
// every coordinate, length, radius and font height: v × dpi / 96, halves rounded up. Each edge
// is mapped on its own, so rectangles that touch at 96 DPI still touch, with no gap and no
// overlap. At 96 DPI both directions are the identity.
#pragma once
#include "ui/view/layout.h"

inline constexpr int layoutDpi = 96;

constexpr int floorDiv(long long a, long long b) {
    long long q = a / b;
    return static_cast<int>(q * b > a ? q - 1 : q);
}

// A layout coordinate or length in device pixels.
constexpr int scaled(int v, int dpi) {
    return floorDiv(static_cast<long long>(v) * dpi + layoutDpi / 2, layoutDpi);
}

constexpr Rect scaledRect(const Rect& r, int dpi) {
    return {scaled(r.Left, dpi), scaled(r.Top, dpi), scaled(r.Right, dpi), scaled(r.Bottom, dpi)};
}

constexpr Point scaledPoint(const Point& p, int dpi) {
    return {scaled(p.X, dpi), scaled(p.Y, dpi)};
}

// A pen scales with the display but never gets thinner than one device pixel.
constexpr int penWidth(int layoutWidth, int dpi) {
    int w = scaled(layoutWidth, dpi);
    return w < 1 ? 1 : w;
}

// The inverse for the mouse: the largest layout coordinate whose scaled edge is at or left of
// the device pixel. With the inclusive hit rule, every device pixel that a rectangle paints
// maps inside that rectangle.
constexpr int layoutCoordinate(int devicePixel, int dpi) {
    return floorDiv(static_cast<long long>(devicePixel) * layoutDpi + layoutDpi / 2 - 1, dpi);
}

constexpr Point toLayoutPoint(int deviceX, int deviceY, int dpi) {
    return {layoutCoordinate(deviceX, dpi), layoutCoordinate(deviceY, dpi)};
}

// The smallest layout length whose scaled size covers devicePixels (a background that must
// reach the last device pixel).
constexpr int layoutCover(int devicePixels, int dpi) {
    return layoutCoordinate(devicePixels - 1, dpi) + 1;
}
