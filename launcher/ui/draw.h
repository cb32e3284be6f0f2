// Drawing primitives. The base ones are platform twins (GDI in draw_win.cpp, a recorder in
// draw_record.cpp for host tests); button, drawGameIcon and gameCard are portable and built
// from them. Rectangles are left, top, right, bottom in client pixels (right/bottom exclusive).
#pragma once
#include <string>

#include "theme.h"

// --- twins ---
FontHandle makeFont(int height, int weight);
void deleteFont(FontHandle font);
void fillRect(DcHandle dc, int left, int top, int right, int bottom, Color color);
void roundBox(DcHandle dc, int left, int top, int right, int bottom, int corner, Color fill,
              Color border);
void drawText(DcHandle dc, const std::string& text, int left, int top, int right, int bottom,
              FontHandle font, Color color, unsigned format);
void dot(DcHandle dc, int cx, int cy, Color color);
void crosshair(DcHandle dc, int cx, int cy);
// The near-white disc inset 5 px in a game tile, and the icon (if not null) inset 7 px.
void iconDisc(DcHandle dc, int left, int top, int right, int bottom, IconHandle icon);

// --- portable ---
void button(DcHandle dc, int left, int top, int right, int bottom, const std::string& label,
            bool active, Color accent);
void drawGameIcon(DcHandle dc, int left, int top, int right, int bottom, int game, bool selected,
                  Color accent);
void gameCard(DcHandle dc, int left, int top, int right, int bottom, const std::string& title,
              const std::string& subtitle, int game, bool selected, Color accent);
