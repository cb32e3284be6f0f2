// Writes the window's layout and colours as JSON for the end-to-end harness and the card
// benchmark: where to click and which pixels tell a state, from the very constants the launcher
// draws and hit-tests with (ui/view/layout.h, ui/view/tool_cards.h, ui/draw/theme.h). Compiled
// for this machine by the windows build and run there (tests/e2e/layout/CMakeLists.txt).
#include <cstdio>
#include <string>

#include "ui/draw/theme.h"
#include "ui/view/layout.h"
#include "ui/view/tool_cards.h"

namespace {

std::string rect(const Rect& r) {
    return "[" + std::to_string(r.Left) + ", " + std::to_string(r.Top) + ", " + std::to_string(r.Right) + ", " +
           std::to_string(r.Bottom) + "]";
}

std::string point(const Point& p) { return "[" + std::to_string(p.X) + ", " + std::to_string(p.Y) + "]"; }

std::string colour(Color c) {
    return "[" + std::to_string(c & 0xFF) + ", " + std::to_string(c >> 8 & 0xFF) + ", " + std::to_string(c >> 16 & 0xFF) +
           "]";
}

template <typename Each>
std::string list(int count, Each each) {
    std::string text = "[";
    for (int k = 0; k < count; ++k) text += (k ? ", " : "") + each(k);
    return text + "]";
}

} // namespace

int main() {
    std::printf("{\n");
    std::printf("  \"colours\": {\"bg\": %s, \"header\": %s, \"panel\": %s, \"card\": %s, \"cardHi\": %s,\n",
                colour(colorBg).c_str(), colour(colorHeader).c_str(), colour(colorPanel).c_str(),
                colour(colorCard).c_str(), colour(colorCardHi).c_str());
    std::printf("              \"border\": %s, \"text\": %s, \"muted\": %s, \"blue\": %s, \"orange\": %s,\n",
                colour(colorBorder).c_str(), colour(colorText).c_str(), colour(colorMuted).c_str(),
                colour(colorBlue).c_str(), colour(colorOrange).c_str());
    std::printf("              \"green\": %s, \"red\": %s},\n", colour(colorGreen).c_str(), colour(colorRed).c_str());
    std::printf("  \"rects\": {\"client\": %s, \"cardCS16\": %s, \"cardCS2\": %s,\n", rect(clientArea).c_str(),
                rect(cardCS16).c_str(), rect(cardCS2).c_str());
    std::printf("            \"menuOverview\": %s, \"menuServers\": %s, \"menuTools\": %s, \"menuWeb\": %s,\n",
                rect(menuOverview).c_str(), rect(menuServers).c_str(), rect(menuTools).c_str(), rect(menuWeb).c_str());
    std::printf("            \"sidebarUpdate\": %s, \"footerNotice\": %s, \"launchButton\": %s, \"refreshButton\": %s,\n",
                rect(sidebarUpdate).c_str(), rect(footerNotice).c_str(), rect(launchButton).c_str(),
                rect(refreshButton).c_str());
    std::printf("            \"rowBox\": %s, \"connectButton\": %s},\n", rect(rowBox(0)).c_str(),
                rect(connectButton(0)).c_str());
    std::printf("  \"points\": {\"steamDot\": %s, \"sidebarStatusDot\": %s, \"rowDot\": %s},\n",
                point(steamDot).c_str(), point(sidebarStatusDot).c_str(), point(rowDot(0)).c_str());
    std::printf("  \"serverRowTops\": %s,\n", list(8, [](int k) { return std::to_string(serverRowTop(k)); }).c_str());
    std::printf("  \"quickRowTops\": %s,\n", list(8, [](int k) { return std::to_string(quickRowTop(k)); }).c_str());
    std::printf("  \"toolButtons\": %s,\n",
                list(toolCardCount, [](int k) { return rect(toolButton(toolCards[k].Top)); }).c_str());
    std::printf("  \"playerCard\": {\"left\": %d, \"right\": %d, \"gap\": %d, \"header\": %d, \"rulesLine\": %d, "
                "\"line\": %d, \"padding\": %d}\n",
                playerCardLeft, playerCardRight, playerCardGap, playerCardHeader, rulesLineHeight, playerLineHeight,
                playerCardPadding);
    std::printf("}\n");
    return 0;
}
