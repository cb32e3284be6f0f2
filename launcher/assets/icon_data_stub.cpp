// Placeholder until the generated icon arrays exist.
#include "assets/icon_data.h"

const std::span<const uint8_t> appIconData;
const std::span<const uint8_t> cs16IconData;
const std::span<const uint8_t> cs2IconData;
