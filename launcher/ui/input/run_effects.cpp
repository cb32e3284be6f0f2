// The window's effects, done.
#include "ui/input/run_effects.h"

#include "base/settings.h"
#include "base/shell.h"
#include "base/window_timer.h"
#include "servers/details_table.h"
#include "servers/refresh.h"
#include "servers/slot_check.h"
#include "steam/shell_actions.h"
#include "tools/tool_runner.h"
#include "ui/input/full_server_dialog.h"
#include "ui/input/waiting.h"
#include "update/update.h"

namespace {

void run(WindowState& state, const Effect& e) {
    switch (e.Kind) {
    case EffectKind::OpenSite: openURI(siteRootURL); break;
    case EffectKind::OpenDownloads: openURI(downloadsPageURL); break;
    case EffectKind::UpdateClick: handleUpdateClick(); break;
    case EffectKind::Launch: launchGame(e.Game); break;
    case EffectKind::Join: connectServer(e.Server); break;
    case EffectKind::Refresh: startRefresh(); break;
    case EffectKind::RepairTAB: repairTAB(); break;
    case EffectKind::CheckClient: checkClient(); break;
    case EffectKind::OpenFolder: openCS16Folder(); break;
    case EffectKind::AskDetails: requestDetails(e.Server); break;
    case EffectKind::CheckSlot:
        if (!requestSlotCheck(e.Server)) slotCheckRefused(e.Server);
        break;
    case EffectKind::StartSlotTimer:
        startWindowTimer(slotTimerID, static_cast<unsigned>(std::chrono::milliseconds(slotCheckPeriod).count()));
        break;
    case EffectKind::StopSlotTimer: stopWindowTimer(slotTimerID); break;
    case EffectKind::AskForAttention: askForAttention(); break;
    case EffectKind::AskFullServer:
        runEffects(state, fullServerAnswered(state, e.Server, askFullServer(fullServerQuestionOf(state, e.Server))));
        break;
    }
}

} // namespace

bool runEffects(WindowState& state, const Effects& effects) {
    for (const Effect& e : effects) run(state, e);
    return !effects.empty();
}
