// Keyboard use: the focus order, the key table and the window's focus.
#include "ui/focus.h"

#include "base/state.h"
#include "ui/accessible.h"
#include "ui/announce.h"
#include "ui/click.h"

namespace {

struct FocusState {
    ClickAction Focused;    // ClickKind::None: no target has the focus
    bool Cues = false;      // the mark is drawn: after keyboard navigation, until a mouse press
    int AnnouncedChild = 0; // the child readers were last told has the focus
};

FocusState windowFocus; // UI thread only

// Readers hear of a focus only when it lands on another child: a page change that keeps the
// focus on its button says nothing twice.
void announceIfMoved(const View& view) {
    int child = accessibleChildId(accessibleChildren(view), windowFocus.Focused);
    if (child != windowFocus.AnnouncedChild && child != 0) {
        announceFocus(child);
    }
    windowFocus.AnnouncedChild = child;
}

void moveFocus(bool backwards) {
    View view = buildView();
    windowFocus.Focused = movedFocus(focusOrder(view), windowFocus.Focused, backwards);
    windowFocus.Cues = true;
    invalidate();
    announceIfMoved(view);
}

bool shownIn(const View& view, const ClickAction& target) {
    return focusIndex(focusOrder(view), target) >= 0;
}

void announceContentOf(const View& view) {
    announceContent(static_cast<int>(accessibleChildren(view).size()));
}

} // namespace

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
    default:
        return KeyCommand::None;
    }
}

std::vector<ClickTarget> focusOrder(const View& view) {
    std::vector<ClickTarget> order;
    for (const ClickTarget& target : clickTargets(view)) {
        if (focusIndex(order, target.Action) < 0) {
            order.push_back(target);
        }
    }
    return order;
}

int focusIndex(const std::vector<ClickTarget>& order, const ClickAction& action) {
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i].Action == action) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

ClickAction keptFocus(const std::vector<ClickTarget>& order, const ClickAction& focused) {
    if (focused.Kind == ClickKind::None || order.empty()) {
        return {};
    }
    return focusIndex(order, focused) >= 0 ? focused : order.front().Action;
}

ClickAction movedFocus(const std::vector<ClickTarget>& order, const ClickAction& focused,
                       bool backwards) {
    if (order.empty()) {
        return {};
    }
    int n = static_cast<int>(order.size());
    int at = focusIndex(order, focused);
    if (at < 0) {
        return (backwards ? order.back() : order.front()).Action;
    }
    return order[static_cast<size_t>((at + (backwards ? n - 1 : 1)) % n)].Action;
}

void placeFocus(View& view) {
    view.FocusIndex = focusIndex(focusOrder(view), windowFocus.Focused);
    view.FocusCues = windowFocus.Cues;
}

bool handleKey(const KeyPress& key) {
    switch (keyCommand(key)) {
    case KeyCommand::Next:
        moveFocus(false);
        return true;
    case KeyCommand::Previous:
        moveFocus(true);
        return true;
    case KeyCommand::Activate:
        performShownTarget(windowFocus.Focused);
        return true;
    case KeyCommand::Refresh:
        performClick({ClickKind::Refresh, -1});
        return true;
    case KeyCommand::None:
        break;
    }
    return false;
}

void focusOnPress(const ClickAction& target) {
    if (windowFocus.Cues) {
        windowFocus.Cues = false;
        invalidate();
    }
    if (target.Kind != ClickKind::None) {
        windowFocus.Focused = target;
        announceIfMoved(buildView());
    }
}

// One view for the whole step: the focus it keeps and what readers are told agree.
void keepFocusShown() {
    View view = buildView();
    windowFocus.Focused = keptFocus(focusOrder(view), windowFocus.Focused);
    announceContentOf(view);
    announceIfMoved(view);
}

void announceContentChanged() {
    announceContentOf(buildView());
}

void focusTarget(const ClickAction& target) {
    View view = buildView();
    if (!shownIn(view, target)) {
        return;
    }
    windowFocus.Focused = target;
    if (windowFocus.Cues) {
        invalidate();
    }
    announceIfMoved(view);
}

void performShownTarget(const ClickAction& target) {
    if (shownIn(buildView(), target)) {
        performClick(target);
    }
}

void resetFocus() {
    windowFocus = FocusState{};
}
