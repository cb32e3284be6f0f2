// The frame (header, sidebar, footer) around the page the view shows.
#pragma once
#include <string>

#include "theme.h"
#include "view.h"

// WM_PAINT: composes the whole client area off screen and copies it in one BitBlt (Win32 twin).
void paint();

// Everything paint draws into the memory context: background, header, sidebar, page.
void drawFrame(DcHandle dc, const View& view, int width, int height);

void drawHeader(DcHandle dc, const View& view);
void drawSidebar(DcHandle dc, const View& view);
void drawFooterStatus(DcHandle dc, const View& view);
// The sidebar's update button label for the view's update state.
std::string updateButton(const View& view);
// Green when something was found (Steam, the game), orange while it was not.
Color foundColor(bool found);
