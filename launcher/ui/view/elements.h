// The element list: every element of the window for a view, in reading order, each decided
// once with its content. Drawing, clicks, the Tab order and what a screen reader hears all read
// this list, so what is drawn, what reacts and what is read aloud cannot disagree. Later
// elements lie on top of earlier ones (a row's button on its row, the player card on the page).
#pragma once
#include "ui/view/element.h"
#include "ui/view/view.h"

// Every element of the frame and of the view's page, in reading order: the header, the
// sidebar top down, then the page top down and left to right, a row before its button, the
// footer, and the player card over the page.
Elements elements(const View& view);

// The list position of the shown element that lies on top at a layout point (bounds
// inclusive), decorations included; -1 when none holds it.
int elementAt(const Elements& list, int x, int y);

// What a click at a layout point asks for: the element on top there, when it is a Button or
// MouseOnly; ActionKind::None otherwise (a text, the player card over the page, nothing).
Action hitTest(int x, int y, const Elements& list);

// Whether a shown Button of the list does action: a key or a reader may only act on those.
bool isShownButton(const Elements& list, const Action& action);

// The shown element of this identity; null when there is none.
const Element* shownElement(const Elements& list, const ElementId& id);
