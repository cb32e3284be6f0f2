// The drawing target: a device context and the DPI it is drawn at. Every drawing function takes
// one; a null target is the host recorder at 96 DPI.
#pragma once

struct Canvas {
    void* Dc = nullptr; // HDC on Windows; only the *_win.cpp twins look inside
    int Dpi = 96;
};

using DcHandle = const Canvas*;

inline int canvasDpi(DcHandle dc) {
    return dc != nullptr ? dc->Dpi : 96;
}
