// The fixed limits of the game: player slots, troops per country, and where land ends and
// water begins in a map's cell values.
#pragma once

#include <cstdint>

namespace tumbra {

// Player slots are numbered 1..6.
constexpr int kNumSlots = 6;
// No country holds more troops than this, nor fewer than 0.
constexpr std::int32_t kTroopCap = 999;
// Cell values up to this are land countries; above it, water.
constexpr std::int32_t kLastLandValue = 998;
// A body of water's cell value is this plus its number less one (1001 for the first).
constexpr std::int32_t kFirstWaterCode = 1001;
// A water body's number is its code less this.
constexpr std::int32_t kWaterCodeBase = 1000;

constexpr bool IsLandValue(std::int32_t v) { return v <= kLastLandValue; }
constexpr bool IsWaterValue(std::int32_t v) { return v > kLastLandValue; }

}  // namespace tumbra
