// The file system and the environment as detection and the tool runner see them.
// Twins: files_win.cpp (Win32, UTF-16 paths) and files_host.cpp (POSIX).
#pragma once
#include <optional>
#include <string>

// The variable's value; empty when it is unset or empty.
std::string environmentVariable(const std::string& name);

// All bytes of the file, or nothing when it cannot be read.
std::optional<std::string> readWholeFile(const std::string& path);

// Whether the file system reports anything at path (a file or a folder). A path that holds a
// NUL names nothing.
bool pathExists(const std::string& path);
