// The key table and the window's keys.
#include "ui/input/keys.h"

#include "ui/input/actions.h"
#include "ui/input/focus.h"
#include "ui/input/player_card.h"

KeyCommand keyCommand(const KeyPress& key) {
    if (key.Alt) {
        return KeyCommand::None;
    }
    switch (key.VirtualKey) {
    case keyTab:
        return key.Shift ? KeyCommand::Previous : KeyCommand::Next;
    case keyReturn:
    case keySpace:
        return key.Repeat ? KeyCommand::None : KeyCommand::Activate;
    case keyF5:
        return key.Repeat ? KeyCommand::None : KeyCommand::Refresh;
    case keyEscape:
        return KeyCommand::Dismiss;
    default:
        return KeyCommand::None;
    }
}

bool handleKey(WindowState& state, const SharedCopy& shared, const KeyPress& key) {
    switch (keyCommand(key)) {
    case KeyCommand::Next:
        moveFocus(state, shared, false);
        return true;
    case KeyCommand::Previous:
        moveFocus(state, shared, true);
        return true;
    case KeyCommand::Activate:
        performShownAction(state, shared, state.Focused);
        return true;
    case KeyCommand::Refresh:
        performAction(state, shared, {ActionKind::Refresh, -1});
        return true;
    case KeyCommand::Dismiss:
        if (!cardShown(state, shared)) return false; // nothing to put away: the system's Esc
        hideCard(state, shared);
        return true;
    case KeyCommand::None:
        break;
    }
    return false;
}
