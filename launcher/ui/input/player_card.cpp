// The player card's comings and goings.
#include "ui/input/player_card.h"

#include "ui/view/page_elements.h"

namespace {

// The server whose row the pointer is on, through its body or its PRIPOJIŤ; -1 when another
// element lies on top there (the card) or none does.
int64_t rowServerAt(const Elements& list, int x, int y) {
    const int at = elementAt(list, x, y);
    if (at < 0) return -1;
    const Element& e = list[static_cast<size_t>(at)];
    return e.Kind == ElementKind::ServerRow || e.Kind == ElementKind::ConnectButton ? e.Server : -1;
}

bool cardAt(const Elements& list, int x, int y) {
    const int at = elementAt(list, x, y);
    return at >= 0 && list[static_cast<size_t>(at)].Kind == ElementKind::PlayerCard;
}

// Whether the painted view's row of server is shown and has a card.
bool hasCard(const View& view, int64_t server) {
    for (size_t k = 0; k < view.Rows.size(); ++k) {
        if (view.Rows[k] == server) return rowHasCard(view.Statuses[k]);
    }
    return false;
}

Effects showCard(WindowState& state, int64_t server, bool byKeyboard) {
    state.CardByKeyboard = byKeyboard;
    if (state.CardServer == server) return {};
    state.CardServer = server;
    return {Effect{EffectKind::AskDetails, server}};
}

} // namespace

bool cardShown(const WindowState& state) {
    for (const Element& e : state.Frame.List) {
        if (e.Shown && e.Kind == ElementKind::PlayerCard) return true;
    }
    return false;
}

void hideCard(WindowState& state) {
    state.CardServer = -1;
    state.CardByKeyboard = false;
}

Effects pointerRested(WindowState& state, int x, int y) {
    const int64_t server = rowServerAt(state.Frame.List, x, y);
    if (server < 0 || !hasCard(state.Frame.View, server)) return {};
    return showCard(state, server, false);
}

void pointerMoved(WindowState& state, int x, int y) {
    if (state.CardServer < 0 || state.CardByKeyboard) return;
    const Elements& list = state.Frame.List;
    const bool onItsRow = rowServerAt(list, x, y) == state.CardServer && hasCard(state.Frame.View, state.CardServer);
    if (!onItsRow && !cardAt(list, x, y)) hideCard(state);
}

void pointerLeft(WindowState& state) {
    if (!state.CardByKeyboard) hideCard(state);
}

Effects cardFollowsFocus(WindowState& state) {
    const int64_t server = rowButtonServer(state.Focused);
    if (server >= 0 && hasCard(state.Frame.View, server)) return showCard(state, server, true);
    if (state.CardByKeyboard) hideCard(state);
    return {};
}
