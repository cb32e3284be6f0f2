// Reading Steam's libraryfolders.vdf, the outside text that detection relies on. Pure text
// handling.
#pragma once
#include <string>
#include <string_view>
#include <vector>

// Every match of "path"[\t\n\f\r ]+"([^"]+)" (key in lower case), left to right and without
// overlap, with each "\\" of the captured value read as "\".
std::vector<std::string> libraryPathValues(std::string_view vdf);
