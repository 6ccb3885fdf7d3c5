// A country's type is a bit set: a port, the HQ of its owner, or both.
#pragma once

#include <cstdint>

namespace tumbra {

constexpr std::int16_t kPortBit = 1;
constexpr std::int16_t kHQBit = 2;

constexpr bool HasPortBit(std::int32_t type) { return (type & kPortBit) != 0; }
constexpr bool HasHQBit(std::int32_t type) { return (type & kHQBit) != 0; }

}  // namespace tumbra
