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
    CancelWait, // Index: the catalogue position of the server waited for
};

struct Action {
    ActionKind Kind = ActionKind::None;
    int64_t Index = -1;

    bool operator==(const Action&) const = default;
};

// A server row's button: PRIPOJIŤ, or ZRUŠIŤ ČAKANIE while a slot wait watches that server. The
// catalogue position it acts for; -1 for any other target.
inline int64_t rowButtonServer(const Action& action) {
    return action.Kind == ActionKind::Connect || action.Kind == ActionKind::CancelWait ? action.Index : -1;
}

// What the row button of the server at index does while waitServer is waited for (-1: none).
inline Action rowButtonAction(int64_t index, int64_t waitServer) {
    return {index == waitServer ? ActionKind::CancelWait : ActionKind::Connect, index};
}
