// What a target of the window asks for when it is clicked, pressed with Enter or Space, or
// invoked by a screen reader: one value, the same for all three paths.
#pragma once
#include <cstdint>

enum class ActionKind {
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

struct Action {
    ActionKind Kind = ActionKind::None;
    int64_t Index = -1;

    bool operator==(const Action&) const = default;
};
