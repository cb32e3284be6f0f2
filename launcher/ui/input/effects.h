// What a step of the window asks of the world outside its state record: hand-overs to the shell,
// background work, the slot wait's timer and checks, the full server's question. Handlers return
// them; runEffects (run_effects.h) does them, after the handler, before the step's list is built.
#pragma once
#include <cstdint>
#include <vector>

#include "base/types.h"

enum class EffectKind {
    OpenSite,
    OpenDownloads,
    UpdateClick,
    Launch,        // Game
    Join,          // Server: hand it over now
    Refresh,
    RepairTAB,
    CheckClient,
    OpenFolder,
    AskDetails,    // Server: its players and rules, for its card
    CheckSlot,     // Server: the slot wait's check
    StartSlotTimer,
    StopSlotTimer,
    AskForAttention,
    AskFullServer, // Server: wait, join anyway or cancel; the answer is a step of its own
};

struct Effect {
    EffectKind Kind = EffectKind::Refresh;
    int64_t Server = -1;
    ::Game Game = gameCS16;

    bool operator==(const Effect&) const = default;
};
using Effects = std::vector<Effect>;

inline void append(Effects& to, const Effects& more) {
    to.insert(to.end(), more.begin(), more.end());
}
