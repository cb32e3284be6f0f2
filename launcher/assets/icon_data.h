// The three icon files, compiled into the program as constant bytes.
#pragma once
#include <cstdint>
#include <span>

extern const std::span<const uint8_t> appIconData;
extern const std::span<const uint8_t> cs16IconData;
extern const std::span<const uint8_t> cs2IconData;
