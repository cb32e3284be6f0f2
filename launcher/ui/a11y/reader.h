// What a screen reader is told: the shown Buttons and Texts of the element list as the children
// of the client area's accessible object (child ids 1..n), in reading order, each named from
// the lines it shows; their roles, states and default actions; which one lies at a point and
// which has the focus. Pure; app/accessible_win.cpp only adapts it to MSAA.
#pragma once
#include <string>
#include <vector>

#include "ui/view/elements.h"

struct ReaderChild {
    Element Of;
    std::string Name;
};
using ReaderChildren = std::vector<ReaderChild>;

// The one rule by which an element is heard: its lines in order, joined with ", " (a player's
// score and time named as such: "skóre 12", "čas 12:34"; a line of outside text, a map or a
// player's name, set apart: U+2068 … U+2069), and for a row's button the row's first line (its
// server's name) after them.
std::string readerName(const Elements& list, size_t index);

// The children a reader sees, in list order.
ReaderChildren readerChildren(const Elements& list);

enum class ReaderRole { Client, PushButton, StaticText };
struct ReaderState {
    bool Focusable = false;
    bool Focused = false;
    bool ReadOnly = false;

    bool operator==(const ReaderState&) const = default;
};

// Child id 0 is the client itself.
ReaderRole readerRole(const ReaderChildren& children, int id);
// A focused child is told as focused only while the window has the keyboard focus.
ReaderState readerState(const ReaderChildren& children, int id, bool windowHasFocus);
// What a child's default action is called; empty for one without an action.
std::string defaultActionName(const ReaderChildren& children, int id);
// The action a child's default action performs; ActionKind::None for none.
Action defaultAction(const ReaderChildren& children, int id);

// The id of the child at a layout point of the list the children were made from: the element on
// top there, as for clicks; 0 (the client) when that element is not heard (the header's link,
// a decoration) or none is there.
int childAt(const Elements& list, const ReaderChildren& children, int x, int y);

// The id of the child that is this element; 0 when none is.
int childIdOfElement(const ReaderChildren& children, const ElementId& id);

// What readers are told when the children before become after: a reorder of the client when
// the children are others or in another order; a name change for each child (its new id) that
// was there before with another name, and for no other; show for a player card that appeared.
struct ReaderEvents {
    bool Reorder = false;
    std::vector<int> NameChanged;
    int Shown = 0; // the card's child id; 0: none appeared

    bool operator==(const ReaderEvents&) const = default;
};
ReaderEvents readerEvents(const ReaderChildren& before, const ReaderChildren& after);

// The id of the child a reader is told has the focus: the focused one, while the window has the
// keyboard focus (a reader would otherwise move to a window the user is not in); 0 for none.
int reportedFocus(const ReaderChildren& children, bool windowHasFocus);
