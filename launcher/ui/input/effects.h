// What a step of the window asks of the world outside its state record: hand-overs to the shell,
// background work, the slot wait's timer and checks, the full server's question. Handlers return
// them; runEffects does them, after the handler, before the step's list is built.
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

struct WindowState;

// Does each effect in order (UI thread). The full server's question is answered here (a modal
// task dialog) and its answer's step run; returns whether anything was done, which may have
// changed the shared state the next list shows.
bool runEffects(WindowState& state, const Effects& effects);
