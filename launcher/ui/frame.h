// The frame (header, sidebar, footer) and the page chosen by activePage.
#pragma once
#include <string>

#include "theme.h"

// WM_PAINT: composes the whole client area off screen and copies it in one BitBlt (Win32 twin).
void paint();

// Everything paint draws into the memory context: background, header, sidebar, page.
// Applies the page rule (tools page with Counter-Strike 2 → overview, activePage reset).
void drawFrame(DcHandle dc, int width, int height);

void drawHeader(DcHandle dc);
void drawSidebar(DcHandle dc);
void drawFooterStatus(DcHandle dc);
std::string updateButton();
Color mapBoolColor(bool flag);
