// The reader's children of an element list.
#include "ui/a11y/reader.h"

Elements readerChildren(const Elements& list) {
    Elements children;
    for (const Element& e : list) {
        if (e.Shown && e.Role != ElementRole::MouseOnly) children.push_back(e);
    }
    return children;
}

int childIdOf(const Elements& children, const Action& action) {
    if (action.Kind == ActionKind::None) {
        return 0;
    }
    for (size_t i = 0; i < children.size(); ++i) {
        if (children[i].Role == ElementRole::Button && children[i].Does == action) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

int childAt(const Elements& children, int x, int y) {
    for (ElementRole role : {ElementRole::Button, ElementRole::Text}) {
        for (size_t i = 0; i < children.size(); ++i) {
            if (children[i].Role == role && pointIn(children[i].Area, x, y)) {
                return static_cast<int>(i) + 1;
            }
        }
    }
    return 0;
}

int childIdOfKind(const Elements& children, ElementKind kind) {
    for (size_t i = 0; i < children.size(); ++i) {
        if (children[i].Kind == kind) return static_cast<int>(i) + 1;
    }
    return 0;
}

int focusedChildId(const Elements& children) {
    for (size_t i = 0; i < children.size(); ++i) {
        if (children[i].Focused) return static_cast<int>(i) + 1;
    }
    return 0;
}
