// Reading the two outside texts that detection relies on: reg.exe's answer and
// Steam's libraryfolders.vdf. Pure text handling.
#pragma once
#include <string>
#include <string_view>
#include <vector>

// From the output of "reg.exe query KEY /v SteamPath": for every line that holds "steampath"
// in any letter case, its white-space separated fields from the third on, joined by one space
// (the value name and the type column drop out). Lines with fewer than three fields add nothing.
std::vector<std::string> regSteamPathValues(std::string_view output);

// Every match of "path"[\t\n\f\r ]+"([^"]+)" (key in lower case), left to right and without
// overlap, with each "\\" of the captured value read as "\".
std::vector<std::string> libraryPathValues(std::string_view vdf);
