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

KeyAnswer handleKey(WindowState& state, const KeyPress& key) {
    switch (keyCommand(key)) {
    case KeyCommand::Next:
        return {true, moveFocus(state, false)};
    case KeyCommand::Previous:
        return {true, moveFocus(state, true)};
    case KeyCommand::Activate:
        return {true, performShownAction(state, state.Focused)};
    case KeyCommand::Refresh:
        return {true, performAction(state, {ActionKind::Refresh, -1})};
    case KeyCommand::Dismiss:
        if (!cardShown(state)) return {}; // nothing to put away: the system's Esc
        hideCard(state);
        return {true, {}};
    case KeyCommand::None:
        break;
    }
    return {};
}
