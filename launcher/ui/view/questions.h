// What the window asks in a dialog of its own (not drawn: the system's task dialog shows it), so
// the room that asks (ui/input) reads it here. Made in number_texts.cpp beside the window's other
// texts with numbers.
#pragma once
#include <cstdint>
#include <string>

// "Server %s je plný (%d/%d).": asked before joining a full server, with its row's numbers.
std::string fullServerQuestion(const std::string& name, int64_t players, int64_t max);
