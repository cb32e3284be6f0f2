// Whether the launcher runs under Wine rather than on Windows. Code that exists
// only because Wine differs lives in files named for Wine and runs only when this is true.
#pragma once
#include <string>

// ntdll's wine_get_version export, looked up once. The host build answers false.
bool runningUnderWine();

// Wine's version ("8.0"), or "" on Windows.
std::string wineVersion();
