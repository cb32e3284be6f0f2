// The focus order and the moves along it.
#include "ui/view/focus_order.h"

#include <algorithm>

namespace {

int positionOf(const std::vector<Action>& order, const Action& action) {
    auto found = std::find(order.begin(), order.end(), action);
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

} // namespace

std::vector<Action> focusOrder(const Elements& list) {
    std::vector<Action> order;
    for (const Element& e : list) {
        if (e.Shown && e.Role == ElementRole::Button) order.push_back(e.Does);
    }
    return order;
}

Action keptFocus(const std::vector<Action>& order, const Action& focused) {
    if (focused.Kind == ActionKind::None || order.empty()) {
        return {};
    }
    return positionOf(order, focused) >= 0 ? focused : order.front();
}

Action movedFocus(const std::vector<Action>& order, const Action& focused, bool backwards) {
    if (order.empty()) {
        return {};
    }
    int n = static_cast<int>(order.size());
    int at = positionOf(order, focused);
    if (at < 0) {
        return backwards ? order.back() : order.front();
    }
    return order[static_cast<size_t>((at + (backwards ? n - 1 : 1)) % n)];
}
