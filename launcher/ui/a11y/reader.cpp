// The reader's children of an element list, and what it is told of each.
#include "ui/a11y/reader.h"

#include "base/outside_text.h"
#include "base/texts.h"

namespace {

// A line as heard: the card's score and time columns say what their number is; outside text is
// set apart from the rest of the name.
std::string spoken(const Line& line) {
    if (line.Outside) return isolateOutsideText(line.Text);
    switch (line.Role) {
    case LineRole::Score:
        return std::string(textPlayerScore) + " " + line.Text;
    case LineRole::PlayTime:
        return std::string(textPlayerTime) + " " + line.Text;
    default:
        return line.Text;
    }
}

void append(std::string& name, const std::string& part) {
    name += name.empty() ? part : ", " + part;
}

bool heard(const Element& e) {
    return e.Shown && (e.Role == ElementRole::Button || e.Role == ElementRole::Text);
}

const ReaderChild* childOf(const ReaderChildren& children, int id) {
    return id >= 1 && static_cast<size_t>(id) <= children.size() ? &children[static_cast<size_t>(id) - 1]
                                                                   : nullptr;
}

bool isButton(const ReaderChildren& children, int id) {
    const ReaderChild* child = childOf(children, id);
    return child != nullptr && child->Of.Role == ElementRole::Button;
}

} // namespace

std::string readerName(const Elements& list, size_t index) {
    const Element& e = list[index];
    std::string name;
    for (const Line& line : e.Lines) append(name, spoken(line));
    if (e.Kind == ElementKind::ConnectButton) {
        const Element* row = shownElement(list, {ElementKind::ServerRow, gameCS16, e.Server, -1});
        if (row != nullptr && !row->Lines.empty()) append(name, spoken(row->Lines.front()));
    }
    return name;
}

ReaderChildren readerChildren(const Elements& list) {
    ReaderChildren children;
    for (size_t i = 0; i < list.size(); ++i) {
        if (heard(list[i])) children.push_back({list[i], readerName(list, i)});
    }
    return children;
}

ReaderRole readerRole(const ReaderChildren& children, int id) {
    if (id == 0) return ReaderRole::Client;
    return isButton(children, id) ? ReaderRole::PushButton : ReaderRole::StaticText;
}

ReaderState readerState(const ReaderChildren& children, int id, bool windowHasFocus) {
    if (!isButton(children, id)) return {.ReadOnly = true};
    return {.Focusable = true, .Focused = id == reportedFocus(children, windowHasFocus)};
}

std::string defaultActionName(const ReaderChildren& children, int id) {
    return isButton(children, id) ? textPressAction : "";
}

Action defaultAction(const ReaderChildren& children, int id) {
    return isButton(children, id) ? children[static_cast<size_t>(id) - 1].Of.Does : Action{};
}

int childAt(const Elements& list, const ReaderChildren& children, int x, int y) {
    const int at = elementAt(list, x, y);
    return at < 0 ? 0 : childIdOfElement(children, idOf(list[static_cast<size_t>(at)]));
}

int childIdOfElement(const ReaderChildren& children, const ElementId& id) {
    for (size_t i = 0; i < children.size(); ++i) {
        if (idOf(children[i].Of) == id) return static_cast<int>(i) + 1;
    }
    return 0;
}

ReaderEvents readerEvents(const ReaderChildren& before, const ReaderChildren& after) {
    ReaderEvents events;
    events.Reorder = before.size() != after.size();
    for (size_t i = 0; i < after.size(); ++i) {
        const ElementId id = idOf(after[i].Of);
        if (i < before.size() && idOf(before[i].Of) != id) events.Reorder = true;
        const int was = childIdOfElement(before, id);
        if (was == 0) {
            if (after[i].Of.Kind == ElementKind::PlayerCard) events.Shown = static_cast<int>(i) + 1;
        } else if (before[static_cast<size_t>(was) - 1].Name != after[i].Name) {
            events.NameChanged.push_back(static_cast<int>(i) + 1);
        }
    }
    return events;
}

int reportedFocus(const ReaderChildren& children, bool windowHasFocus) {
    if (!windowHasFocus) return 0;
    for (size_t i = 0; i < children.size(); ++i) {
        if (children[i].Of.Focused) return static_cast<int>(i) + 1;
    }
    return 0;
}
