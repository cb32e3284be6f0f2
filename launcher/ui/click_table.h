// The click table: which element of the view reacts at a point, and what it asks for.
// Pure functions of the view.
#pragma once
#include <cstdint>
#include <vector>

#include "layout.h"
#include "view.h"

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

// One clickable element as the view draws it: its rectangle and its action.
struct ClickTarget {
    Rect Area;
    ClickAction Action;
};

// Every element the view draws that reacts to a click, in the order they are tested.
std::vector<ClickTarget> clickTargets(const View& view);

// The first target that holds the point, bounds inclusive; ClickKind::None when none does.
ClickAction hitTest(int x, int y, const View& view);
