// Placeholders until the Steam work lands.
#include "detect.h"

