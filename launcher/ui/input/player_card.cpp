// The player card's comings and goings.
#include "ui/input/player_card.h"

#include "base/state.h"
#include "servers/player_table.h"
#include "ui/a11y/announce.h"
#include "ui/a11y/reader.h"
#include "ui/input/window_view.h"
#include "ui/view/elements.h"

namespace {

// The catalogue position of the shown server row of an online server at a point; -1 for none.
int64_t onlineRowAt(const View& view, const Elements& list, int x, int y) {
    for (const Element& e : list) {
        if (!e.Shown || e.Kind != ElementKind::ServerRow || !pointIn(e.Area, x, y)) continue;
        const size_t k = static_cast<size_t>(e.Slot);
        return view.Statuses[k].State == serverOnline ? view.Rows[k] : -1;
    }
    return -1;
}

const Element* cardOf(const Elements& list) {
    for (const Element& e : list) {
        if (e.Shown && e.Kind == ElementKind::PlayerCard) return &e;
    }
    return nullptr;
}

void showCard(WindowState& state, int64_t server, bool byKeyboard) {
    state.CardByKeyboard = byKeyboard;
    if (state.CardServer == server) return;
    state.CardServer = server;
    requestPlayers(server);
    invalidate();
    // Readers hear the card appear: the children change, and the card is shown.
    const Elements children = readerChildren(elements(buildView(state)));
    announceContent(state.Window, static_cast<int>(children.size()));
    if (const int card = childIdOfKind(children, ElementKind::PlayerCard)) {
        announceShown(state.Window, card);
    }
}

} // namespace

void hideCard(WindowState& state) {
    if (state.CardServer < 0) return;
    state.CardServer = -1;
    state.CardByKeyboard = false;
    invalidate();
    announceContent(state.Window, static_cast<int>(readerChildren(elements(buildView(state))).size()));
}

void pointerRested(WindowState& state, int x, int y) {
    const View view = buildView(state);
    const Elements list = elements(view);
    if (const Element* card = cardOf(list); card != nullptr && pointIn(card->Area, x, y)) return;
    const int64_t server = onlineRowAt(view, list, x, y);
    if (server >= 0) showCard(state, server, false);
}

void pointerMoved(WindowState& state, int x, int y) {
    if (state.CardServer < 0 || state.CardByKeyboard) return;
    const View view = buildView(state);
    const Elements list = elements(view);
    const Element* card = cardOf(list);
    const bool onItsRow = onlineRowAt(view, list, x, y) == state.CardServer;
    if (!onItsRow && (card == nullptr || !pointIn(card->Area, x, y))) hideCard(state);
}

void pointerLeft(WindowState& state) {
    if (!state.CardByKeyboard) hideCard(state);
}

void cardFollowsFocus(WindowState& state) {
    const View view = buildView(state);
    int64_t server = -1;
    if (state.Focused.Kind == ActionKind::Connect) {
        for (size_t k = 0; k < view.Rows.size(); ++k) {
            if (view.Rows[k] == state.Focused.Index && view.Statuses[k].State == serverOnline) {
                server = view.Rows[k];
            }
        }
    }
    if (server >= 0) {
        showCard(state, server, true);
    } else if (state.CardByKeyboard) {
        hideCard(state);
    }
}

bool onCard(const WindowState& state, int x, int y) {
    if (state.CardServer < 0) return false;
    const Elements list = elements(buildView(state));
    const Element* card = cardOf(list);
    return card != nullptr && pointIn(card->Area, x, y);
}
