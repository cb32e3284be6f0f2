// Building the element list: the small makers every part of the window is built with. Only
// elements.cpp and page_elements.cpp use this header.
#pragma once
#include <string>

#include "ui/view/element.h"

inline Line line(LineRole role, const Rect& area, const std::string& text) {
    return Line{role, area, text};
}

// A line whose whole text a server chose (a map, a player's name).
inline Line outsideLine(LineRole role, const Rect& area, const std::string& text) {
    return Line{role, area, text, true};
}

// A static text of lines.
inline Element textElement(ElementKind kind, const Rect& area, std::vector<Line> lines) {
    Element e;
    e.Kind = kind;
    e.Area = area;
    e.Lines = std::move(lines);
    return e;
}

// A text of one line that fills it: a label, a heading, a note; an accent label is written in
// accent.
inline Element plainText(const Rect& area, LineRole role, const std::string& text, Tone accent = Tone::CS16) {
    Element e = textElement(ElementKind::PlainText, area, {line(role, area, text)});
    e.Accent = accent;
    e.Part = area.Top * 10000 + area.Left; // a label is what stands at its place
    return e;
}

// A button whose label fills it; filled (active) in its accent or plain.
inline Element buttonElement(ElementKind kind, const Rect& area, const std::string& label,
                             Action does, bool active, Tone accent,
                             LineRole labelRole = LineRole::ButtonLabel) {
    Element e = textElement(kind, area, {line(labelRole, area, label)});
    e.Role = ElementRole::Button;
    e.Does = does;
    e.Part = static_cast<int>(does.Kind);
    e.Active = active;
    e.Accent = accent;
    return e;
}

// Appends e and returns its position in the list.
inline int add(Elements& list, Element e) {
    list.push_back(std::move(e));
    return static_cast<int>(list.size()) - 1;
}
