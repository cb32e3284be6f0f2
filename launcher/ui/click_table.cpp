// The click table: every clickable element, in the order it is tested, with the rectangle
// the drawing code uses for it.
#include "ui/click_table.h"

#include "ui/games.h"
#include "ui/tool_cards.h"

namespace {

using K = ClickKind;

void add(std::vector<ClickTarget>& targets, const Rect& area, ClickKind kind) {
    targets.push_back({area, {kind, -1}});
}

void addFrame(std::vector<ClickTarget>& targets, const View& view) {
    add(targets, cardCS16, K::SelectCS16);
    add(targets, cardCS2, K::SelectCS2);
    add(targets, menuOverview, K::ShowOverview);
    add(targets, menuServers, K::ShowServers);
    if (view.SelectedGame == gameCS16) add(targets, menuTools, K::ShowTools);
    add(targets, menuWeb, K::OpenSite);
    add(targets, headerLink, K::OpenSite);
    add(targets, sidebarUpdate, K::UpdateClick);
}

// One connect button per drawn row, top down, as the page draws them.
void addConnectButtons(std::vector<ClickTarget>& targets, const View& view, bool quick) {
    size_t limit = view.Rows.size();
    size_t quickLimit = static_cast<size_t>(gameLook(view.SelectedGame).QuickRowLimit);
    if (quick && quickLimit < limit) limit = quickLimit;
    for (size_t i = 0; i < limit; ++i) {
        int k = static_cast<int>(i);
        int top = quick ? quickRowTop(k) : serverRowTop(k);
        targets.push_back({connectButton(top), {K::Connect, view.Rows[i]}});
    }
}

void addPage(std::vector<ClickTarget>& targets, const View& view) {
    switch (view.ActivePage) {
    case pageOverview:
        add(targets, launchButton, K::Launch);
        addConnectButtons(targets, view, true);
        break;
    case pageServers:
        add(targets, refreshButton, K::Refresh);
        addConnectButtons(targets, view, false);
        break;
    case pageTools: {
        const ClickKind tools[toolCardCount] = {K::RepairTAB, K::CheckClient, K::OpenFolder,
                                                K::OpenDownloads};
        for (int i = 0; i < toolCardCount; ++i) add(targets, toolButton(toolCards[i].Top), tools[i]);
        break;
    }
    }
}

} // namespace

std::vector<ClickTarget> clickTargets(const View& view) {
    std::vector<ClickTarget> targets;
    addFrame(targets, view);
    addPage(targets, view);
    return targets;
}

ClickAction hitTest(int x, int y, const View& view) {
    for (const ClickTarget& target : clickTargets(view)) {
        if (pointIn(target.Area, x, y)) return target.Action;
    }
    return {};
}
