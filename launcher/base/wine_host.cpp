// Host twin: the native build is never under Wine.
#include "base/wine.h"

bool runningUnderWine() { return false; }

std::string wineVersion() { return ""; }
