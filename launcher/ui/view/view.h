// The view: everything one paint, one click or one question of a screen reader needs to know,
// copied once. Everything in ui/view is a pure function of it: the element list, the texts,
// the focus order. Nothing that draws or answers a reader takes a lock or reads shared state.
#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "action.h"
#include "base/types.h"
#include "servers/catalogue.h"
#include "servers/server_details.h"

// A slot wait (ui/input/slot_wait.h) ends by itself after this long.
inline constexpr std::chrono::minutes slotWaitLimit{30};

// What the footer says of a slot wait: while it waits (the latest check's numbers, or that the
// server is offline), or once it ended by itself (a slot opened, 30 minutes passed).
enum class WaitNoticeKind { None, Waiting, Offline, Joining, Expired };
struct WaitNotice {
    WaitNoticeKind Kind = WaitNoticeKind::None;
    int64_t Server = -1; // catalogue position
    int64_t Players = 0; // Waiting: the latest check's
    int64_t Max = 0;

    bool operator==(const WaitNotice&) const = default;
};

struct View {
    Game SelectedGame = gameCS16;
    Page ActivePage = pageOverview;
    DetectedPaths Paths;
    UpdateState Update = updateIdle;
    std::string LatestVersion; // the manifest's, for the update button's label
    bool Refreshing = false;   // read once: the footer's text and colour must agree
    // The selected game's servers in catalogue order: their catalogue positions, and a copy of
    // their statuses from one refresh.
    std::vector<int64_t> Rows;
    std::vector<ServerStatus> Statuses;
    StatusSummary Summary;
    // The keyboard focus (ActionKind::None: none), and whether its mark is drawn (after
    // keyboard navigation only, as Windows' keyboard cues).
    Action Focus;
    bool FocusCues = false;
    // The player card: the server it is shown for (-1: none), and a copy of its details (the
    // list, the next map and time left).
    int64_t CardServer = -1;
    ServerDetails Card;
    // The slot wait: the server whose row button reads ZRUŠIŤ ČAKANIE (-1: none), and the
    // footer's notice of it, in place of the refresh line (None: the refresh line).
    int64_t WaitServer = -1;
    WaitNotice Notice;

    bool operator==(const View&) const = default;
};

// The page that is shown for a game: Counter-Strike 2 has no tools page, so asking for it
// shows the overview.
Page pageFor(Game game, Page page);

// A view of game and page (the page rule applied) from the given state; table holds one status
// per catalogue entry. No focus.
View makeView(Game game, Page page, const DetectedPaths& paths, const UpdateSnapshot& update,
              bool refreshing, const std::vector<ServerStatus>& table);
