// Text that a peer chose (a game server's map or player names, the update manifest's version):
// made safe to draw and to read aloud. The one rule for all of them.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Byte length of the bidirectional control (Unicode Bidi_Control: U+061C, U+200E, U+200F,
// U+202A-U+202E, U+2066-U+2069) that text starts with, or 0.
size_t bidiControlAtStart(std::string_view text);

// Byte length of the default-ignorable character (Unicode Default_Ignorable_Code_Point: zero
// widths, joiners, U+00AD, U+FEFF, variation selectors, tags, the bidirectional controls, ...)
// that text starts with, or 0. Such characters draw nothing on their own.
size_t defaultIgnorableAtStart(std::string_view text);

// Control characters (Cc) and bidirectional controls removed, so nothing can reorder or hide
// what is drawn; invalid UTF-8 replaced by U+FFFD; white space trimmed at both ends; cut to at most maxBytes before a character it
// would split; "—" when nothing visible is left (only white space and default-ignorable
// characters). Letters of every script, emoji and their joiner sequences and combining marks
// are kept. Cleaning a cleaned text changes nothing.
std::string cleanOutsideText(std::string_view text, size_t maxBytes = std::string_view::npos);
