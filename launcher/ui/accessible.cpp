// The accessible children of a view, named from the same texts the window draws.
#include "ui/accessible.h"

#include <algorithm>

#include "base/texts.h"
#include "ui/focus.h"
#include "ui/frame.h"
#include "ui/games.h"
#include "ui/number_texts.h"
#include "ui/pages.h"
#include "ui/tool_cards.h"

namespace {

using Role = AccessibleRole;

std::string joined(std::initializer_list<std::string> parts) {
    std::string out;
    for (const std::string& part : parts) {
        out += out.empty() ? part : ", " + part;
    }
    return out;
}

// A row reads as its name and what its columns show; a server without a reply has only its
// state to tell ("offline", "Kontrolujem…").
std::string rowName(const Server& server, const ServerStatus& status) {
    RowColumns columns = rowColumns(status);
    if (!status.Online) {
        return joined({server.Name, columns.Map});
    }
    return joined({server.Name, columns.Map, columns.Players, columns.Ping});
}

std::string toolButtonName(const Rect& area) {
    for (const ToolCard& card : toolCards) {
        if (toolButton(card.Top) == area) {
            return card.ButtonLabel;
        }
    }
    return {};
}

void addRows(std::vector<AccessibleChild>& out, const View& view) {
    bool quick = view.ActivePage == pageOverview;
    size_t limit = view.Rows.size();
    if (quick) limit = std::min(limit, static_cast<size_t>(gameLook(view.SelectedGame).QuickRowLimit));
    for (size_t i = 0; i < limit; ++i) {
        int k = static_cast<int>(i);
        Rect box = rowBox(quick ? quickRowTop(k) : serverRowTop(k));
        out.push_back({Role::StaticText, rowName(servers[view.Rows[i]], view.Statuses[i]), box});
    }
}

void addContent(std::vector<AccessibleChild>& out, const View& view) {
    bool steamFound = !view.Paths.Steam.empty();
    out.push_back({Role::StaticText, steamFound ? textSteamReady : textSteamMissing, steamBox});
    const GameLook& look = gameLook(view.SelectedGame);
    bool gameFound = !(view.SelectedGame == gameCS16 ? view.Paths.CS16 : view.Paths.CS2).empty();
    out.push_back({Role::StaticText, gameFound ? look.Installed : look.NotFound, sidebarStatusText});
    if (view.ActivePage == pageOverview) {
        const auto cards = statCards(view);
        for (int k = 0; k < statCardCount; ++k) {
            const StatCard& c = cards[static_cast<size_t>(k)];
            out.push_back({Role::StaticText, joined({c.Label, c.Value, c.Note}), statCard(k)});
        }
    }
    if (view.ActivePage != pageTools) {
        addRows(out, view);
    }
    out.push_back({Role::StaticText, view.Refreshing ? textRefreshRunning : textRefreshIdle,
                   footerNotice});
}

// Reading order: the header, then the sidebar, then the page, each top down and left to right.
// A row comes before the button inside it.
int region(const Rect& r) {
    if (r.Bottom <= headerBand.Bottom) return 0;
    return r.Left < sidebarPanel.Right ? 1 : 2;
}

bool readsBefore(const AccessibleChild& a, const AccessibleChild& b) {
    int ra = region(a.Area);
    int rb = region(b.Area);
    if (ra != rb) return ra < rb;
    if (a.Area.Top != b.Area.Top) return a.Area.Top < b.Area.Top;
    return a.Area.Left < b.Area.Left;
}

} // namespace

std::string targetName(const View& view, const ClickTarget& target) {
    const GameLook& look = gameLook(view.SelectedGame);
    switch (target.Action.Kind) {
    case ClickKind::SelectCS16:
        return lookCS16.Name;
    case ClickKind::SelectCS2:
        return lookCS2.Name;
    case ClickKind::ShowOverview:
        return textOverview;
    case ClickKind::ShowServers:
        return serversMenuLabel(static_cast<int64_t>(view.Rows.size()));
    case ClickKind::ShowTools:
        return textMenuTools;
    case ClickKind::OpenSite:
        return textMenuWeb;
    case ClickKind::UpdateClick:
        return updateButton(view);
    case ClickKind::Launch:
        return look.LaunchLabel;
    case ClickKind::Connect:
        return joined({textConnect, servers[static_cast<size_t>(target.Action.Index)].Name});
    case ClickKind::Refresh:
        return textRefreshButton;
    case ClickKind::RepairTAB:
    case ClickKind::CheckClient:
    case ClickKind::OpenFolder:
    case ClickKind::OpenDownloads:
        return toolButtonName(target.Area);
    case ClickKind::None:
        break;
    }
    return {};
}

std::vector<AccessibleChild> accessibleChildren(const View& view) {
    std::vector<AccessibleChild> children;
    std::vector<ClickTarget> order = focusOrder(view);
    for (size_t i = 0; i < order.size(); ++i) {
        children.push_back({Role::PushButton, targetName(view, order[i]), order[i].Area,
                            order[i].Action, static_cast<int>(i) == view.FocusIndex});
    }
    addContent(children, view);
    std::stable_sort(children.begin(), children.end(), readsBefore);
    return children;
}

int accessibleChildId(const std::vector<AccessibleChild>& children, const ClickAction& action) {
    if (action.Kind == ClickKind::None) {
        return 0;
    }
    for (size_t i = 0; i < children.size(); ++i) {
        if (children[i].Role == Role::PushButton && children[i].Action == action) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

int accessibleChildAt(const std::vector<AccessibleChild>& children, int x, int y) {
    for (Role role : {Role::PushButton, Role::StaticText}) {
        for (size_t i = 0; i < children.size(); ++i) {
            if (children[i].Role == role && pointIn(children[i].Area, x, y)) {
                return static_cast<int>(i) + 1;
            }
        }
    }
    return 0;
}
