// The player card's comings and goings.
#include "ui/input/player_card.h"

#include "base/repaint.h"
#include "servers/player_table.h"
#include "servers/rules_table.h"
#include "ui/a11y/announce.h"
#include "ui/a11y/reader.h"
#include "ui/view/elements.h"

namespace {

// The row (position in view.Rows) the pointer is on, through its body or its PRIPOJIŤ; -1 when
// another element lies on top there (the card) or none does.
int rowAt(const Elements& list, int x, int y) {
    const int at = elementAt(list, x, y);
    if (at < 0) return -1;
    const Element& e = list[static_cast<size_t>(at)];
    return e.Kind == ElementKind::ServerRow || e.Kind == ElementKind::ConnectButton ? e.Slot : -1;
}

bool cardAt(const Elements& list, int x, int y) {
    const int at = elementAt(list, x, y);
    return at >= 0 && list[static_cast<size_t>(at)].Kind == ElementKind::PlayerCard;
}

void showCard(WindowState& state, const SharedCopy& shared, int64_t server, bool byKeyboard) {
    state.CardByKeyboard = byKeyboard;
    if (state.CardServer == server) return;
    state.CardServer = server;
    // Both details at once, each on its own: neither waits for the other.
    requestPlayers(server);
    requestRules(server);
    invalidate();
    // Readers hear the card appear: the children change, and the card is shown.
    const ReaderChildren children = readerChildren(elements(windowView(state, shared)));
    announceContent(state.Window, static_cast<int>(children.size()));
    if (const int card = childIdOfKind(children, ElementKind::PlayerCard)) {
        announceShown(state.Window, card);
    }
}

} // namespace

bool cardShown(const WindowState& state, const SharedCopy& shared) {
    return state.CardServer >= 0 && shownCardRow(windowView(state, shared)) >= 0;
}

void hideCard(WindowState& state, const SharedCopy& shared) {
    if (state.CardServer < 0) return;
    const bool wasShown = cardShown(state, shared);
    state.CardServer = -1;
    state.CardByKeyboard = false;
    if (!wasShown) return;
    invalidate();
    const ReaderChildren children = readerChildren(elements(windowView(state, shared)));
    announceContent(state.Window, static_cast<int>(children.size()));
}

void pointerRested(WindowState& state, const SharedCopy& shared, int x, int y) {
    const View view = windowView(state, shared);
    const int k = rowAt(elements(view), x, y);
    if (k >= 0 && rowHasCard(view.Statuses[static_cast<size_t>(k)])) {
        showCard(state, shared, view.Rows[static_cast<size_t>(k)], false);
    }
}

void pointerMoved(WindowState& state, const SharedCopy& shared, int x, int y) {
    if (state.CardServer < 0 || state.CardByKeyboard) return;
    const View view = windowView(state, shared);
    const Elements list = elements(view);
    const int k = rowAt(list, x, y);
    const bool onItsRow = k >= 0 && view.Rows[static_cast<size_t>(k)] == state.CardServer &&
                          rowHasCard(view.Statuses[static_cast<size_t>(k)]);
    if (!onItsRow && !cardAt(list, x, y)) hideCard(state, shared);
}

void pointerLeft(WindowState& state, const SharedCopy& shared) {
    if (!state.CardByKeyboard) hideCard(state, shared);
}

void cardFollowsFocus(WindowState& state, const SharedCopy& shared) {
    const View view = windowView(state, shared);
    int64_t server = -1;
    const int64_t focusedRow = rowButtonServer(state.Focused);
    if (focusedRow >= 0) {
        for (size_t k = 0; k < view.Rows.size(); ++k) {
            if (view.Rows[k] == focusedRow && rowHasCard(view.Statuses[k])) server = view.Rows[k];
        }
    }
    if (server >= 0) {
        showCard(state, shared, server, true);
    } else if (state.CardByKeyboard) {
        hideCard(state, shared);
    }
}
