// The window's actions.
#include "ui/input/actions.h"

#include "ui/input/player_card.h"
#include "ui/input/waiting.h"

void showGamePage(WindowState& state, Game game, Page page) {
    hideCard(state);
    state.SelectedGame = game;
    state.ActivePage = pageFor(game, page);
}

namespace {

Effects handOver(EffectKind kind) {
    return {Effect{kind}};
}

} // namespace

Effects performAction(WindowState& state, const Action& action) {
    switch (action.Kind) {
    case ActionKind::SelectCS16: showGamePage(state, gameCS16, pageOverview); break;
    case ActionKind::SelectCS2: showGamePage(state, gameCS2, pageOverview); break;
    case ActionKind::ShowOverview: showGamePage(state, state.SelectedGame, pageOverview); break;
    case ActionKind::ShowServers: showGamePage(state, state.SelectedGame, pageServers); break;
    case ActionKind::ShowTools: showGamePage(state, state.SelectedGame, pageTools); break;
    case ActionKind::OpenSite: return handOver(EffectKind::OpenSite);
    case ActionKind::UpdateClick: return handOver(EffectKind::UpdateClick);
    case ActionKind::Launch: return {Effect{EffectKind::Launch, -1, state.SelectedGame}};
    case ActionKind::Connect: return joinServer(state, action.Index);
    case ActionKind::CancelWait: return cancelSlotWait(state, action.Index);
    case ActionKind::Refresh: return handOver(EffectKind::Refresh);
    case ActionKind::RepairTAB: return handOver(EffectKind::RepairTAB);
    case ActionKind::CheckClient: return handOver(EffectKind::CheckClient);
    case ActionKind::OpenFolder: return handOver(EffectKind::OpenFolder);
    case ActionKind::OpenDownloads: return handOver(EffectKind::OpenDownloads);
    case ActionKind::None: break;
    }
    return {};
}

Effects performShownAction(WindowState& state, const Action& action) {
    if (!isShownButton(state.Frame.List, action)) return {};
    return performAction(state, action);
}
