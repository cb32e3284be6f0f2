// A line of our text with outside text set apart in it (U+2068 … U+2069, base/outside_text.h)
// is drawn a run at a time, each run on its own: what a server chose then cannot move our text
// around it (a map in Hebrew or Arabic letters and the numbers after it), whatever the renderer
// knows of isolates, and no font has to draw the isolates themselves (a font without a glyph for
// them, DejaVu Sans among them, shows a box in GDI). Pure: the GDI twin measures and draws.
#pragma once
#include <span>
#include <string_view>
#include <vector>

struct TextRun {
    std::string_view Text; // without the isolates
    bool Outside = false;  // set apart: a server's text
};

// Whether text holds a set-apart part.
bool hasIsolates(std::string_view text);

// The runs of text in order, ours and the set-apart ones, the isolates left out; empty runs
// are left out too. An isolate left open runs to the end of the text.
std::vector<TextRun> textRuns(std::string_view text);

// The first run of a line, runs widths[i] device pixels wide, that does not fit in room (the
// runs before it do); widths.size() when the whole line fits.
size_t overflowingRun(std::span<const int> widths, int room);

// Where each run of a line goes between left and right, the runs widths[i] device pixels wide
// (a run cut short with an ellipsis as wide as it is drawn): aligned as the DrawTextW format
// says (left, DT_CENTER, DT_RIGHT), as the same line drawn whole would be. A line that does not
// fit starts at the left edge and is clipped at the right.
std::vector<int> runLefts(std::span<const int> widths, int left, int right, unsigned format);
