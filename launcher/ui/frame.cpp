// Frame: background, header, sidebar, footer, and the page rule. (Filled in by the frame work.)
#include "frame.h"

#include "draw.h"

void drawFrame(DcHandle dc, int width, int height) {
    fillRect(dc, 0, 0, width, height, colorBg);
}

void drawHeader(DcHandle dc) {}
void drawSidebar(DcHandle dc) {}
void drawFooterStatus(DcHandle dc) {}
std::string updateButton() { return {}; }
Color mapBoolColor(bool flag) { return flag ? colorGreen : colorOrange; }
