// Which action a click at a point asks for, given what the window shows. Pure: no state.
#pragma once
#include <cstdint>

enum class ClickKind {
    None,
    SelectCS16,
    SelectCS2,
    ShowOverview,
    ShowServers,
    ShowTools,
    OpenSite,
    UpdateClick,
    Launch,
    Connect, // Index: the catalogue position of the row's server
    Refresh,
    RepairTAB,
    CheckClient,
    OpenFolder,
    OpenDownloads,
};

struct ClickAction {
    ClickKind Kind = ClickKind::None;
    int64_t Index = -1;

    bool operator==(const ClickAction&) const = default;
};

// The first clickable element drawn for (game, page) that holds the point, bounds inclusive.
ClickAction hitTest(int x, int y, int game, int page);
