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

// Whether text holds nothing to see: only control characters, white space, default-ignorable
// characters, line and paragraph separators, and characters that draw as blank (U+2800).
bool looksBlank(std::string_view text);

// Control characters (Cc), bidirectional controls and line and paragraph separators (U+2028,
// U+2029) removed, so nothing can reorder, break or hide what is drawn; invalid UTF-8 replaced
// by U+FFFD; white space trimmed at both ends; cut to at most maxBytes before a character as
// the eye sees it (an extended grapheme cluster) that it would split; "—" when what is left
// looks blank. Letters of every script, emoji and their joiner sequences, flags and combining
// marks are kept. Cleaning a cleaned text changes nothing.
std::string cleanOutsideText(std::string_view text, size_t maxBytes = std::string_view::npos);

// A cleaned text set apart (U+2068 ... U+2069) for putting inside a text of our own, so that a
// map in Hebrew or Arabic letters cannot move the numbers around it.
std::string isolateOutsideText(std::string_view shown);
