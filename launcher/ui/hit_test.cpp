// The click table: every clickable element, in the order it is tested, with the rectangle
// the drawing code uses for it.
#include "hit_test.h"

#include <vector>

#include "app/types.h"
#include "games.h"
#include "layout.h"
#include "servers/catalogue.h"
#include "tool_cards.h"

namespace {

inline constexpr int anyPage = -1;

// Rows that repeat once per server of the selected game, one connect button each.
enum class ServerRows { None, QuickConnect, Detailed };

struct ClickRow {
    int Page;        // anyPage: part of the frame
    bool CS16Only;   // drawn only while Counter-Strike 1.6 is selected
    Rect Area;       // unused for server rows: their buttons follow the row tops
    ServerRows Rows;
    ClickKind Kind;
};

inline constexpr ClickRow clickTable[] = {
    {anyPage, false, cardCS16, ServerRows::None, ClickKind::SelectCS16},
    {anyPage, false, cardCS2, ServerRows::None, ClickKind::SelectCS2},
    {anyPage, false, menuOverview, ServerRows::None, ClickKind::ShowOverview},
    {anyPage, false, menuServers, ServerRows::None, ClickKind::ShowServers},
    {anyPage, true, menuTools, ServerRows::None, ClickKind::ShowTools},
    {anyPage, false, menuWeb, ServerRows::None, ClickKind::OpenSite},
    {anyPage, false, headerLink, ServerRows::None, ClickKind::OpenSite},
    {anyPage, false, sidebarUpdate, ServerRows::None, ClickKind::UpdateClick},
    {pageOverview, false, launchButton, ServerRows::None, ClickKind::Launch},
    {pageOverview, false, {}, ServerRows::QuickConnect, ClickKind::Connect},
    {pageServers, false, refreshButton, ServerRows::None, ClickKind::Refresh},
    {pageServers, false, {}, ServerRows::Detailed, ClickKind::Connect},
    {pageTools, true, toolButton(toolCards[0].Top), ServerRows::None, ClickKind::RepairTAB},
    {pageTools, true, toolButton(toolCards[1].Top), ServerRows::None, ClickKind::CheckClient},
    {pageTools, true, toolButton(toolCards[2].Top), ServerRows::None, ClickKind::OpenFolder},
    {pageTools, true, toolButton(toolCards[3].Top), ServerRows::None, ClickKind::OpenDownloads},
};

bool drawn(const ClickRow& row, int game, int page) {
    return (row.Page == anyPage || row.Page == page) && (!row.CS16Only || game == gameCS16);
}

// The connect button of the first listed server under the point, as the page draws them.
ClickAction hitServerRows(ServerRows rows, int x, int y, int game) {
    std::vector<int64_t> list = serverIndices(game); // afresh per click, as the pages do
    int limit = static_cast<int>(list.size());
    if (rows == ServerRows::QuickConnect && gameLook(game).QuickRowLimit < limit) {
        limit = gameLook(game).QuickRowLimit;
    }
    for (int i = 0; i < limit; ++i) {
        int top = rows == ServerRows::QuickConnect ? quickRowTop(i) : serverRowTop(i);
        if (pointIn(connectButton(top), x, y)) {
            return {ClickKind::Connect, list[i]};
        }
    }
    return {};
}

} // namespace

ClickAction hitTest(int x, int y, int game, int page) {
    for (const ClickRow& row : clickTable) {
        if (!drawn(row, game, page)) {
            continue;
        }
        if (row.Rows != ServerRows::None) {
            ClickAction hit = hitServerRows(row.Rows, x, y, game);
            if (hit.Kind != ClickKind::None) {
                return hit;
            }
        } else if (pointIn(row.Area, x, y)) {
            return {row.Kind, -1};
        }
    }
    return {};
}
