// Whether a path names something the file system can report on.
#pragma once
#include <string>

// A file-status query (GetFileAttributesW / stat) on path succeeds.
bool fileStatusSucceeds(const std::string& path);
