// Host twin of the device primitives: every call is appended to a log that tests compare with
// what a page must draw. Coordinates are device pixels: at 96 DPI the layout's own numbers.
#pragma once
#include <string>
#include <vector>

#include "ui/draw/theme.h"

struct DrawCall {
    std::string Op; // "fillRect", "roundBox", "drawText", "dot", "crosshair", "iconDisc", "ring"
    // The call's rectangle: for dot the ellipse, for crosshair the ring, for iconDisc the tile.
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Corner = 0;
    Color Fill = 0;   // fillRect, roundBox fill, dot colour, drawText colour, crosshair strokes, disc
    Color Border = 0; // roundBox border, ring colour, crosshair ring, disc rim
    FontHandle Font = nullptr;
    unsigned Format = 0;
    std::string Text;
    IconHandle Icon = nullptr;
    int Pen = 0; // roundBox, crosshair, iconDisc and ring: the pen width
};

std::vector<DrawCall>& drawLog();
