/*
 * Builds a .wav file in memory: a 44-byte header whose sizes come from the sample count, then the
 * samples, with all numbers written low byte first through Put16 and Put32.
 */
#include "assets/sound/wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tumbra::sfx {

namespace {

void Put16(std::string& out, std::uint32_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>((v >> 8) & 0xff));
}

void Put32(std::string& out, std::uint32_t v) {
  Put16(out, v & 0xffff);
  Put16(out, v >> 16);
}

}  // namespace

std::string EncodeWav(const Wave& w) {
  constexpr std::uint32_t kChannels = 1;
  constexpr std::uint32_t kBits = 16;
  constexpr std::uint32_t kBlockAlign = kChannels * kBits / 8;
  const auto dataBytes = static_cast<std::uint32_t>(w.size() * kBlockAlign);

  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // Counts what follows this field: the other 36 header bytes plus the data, so 100 samples give
  // 236.
  Put32(out, 36 + dataBytes);
  out += "WAVE";
  out += "fmt ";
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, kChannels);
  Put32(out, kRate);
  Put32(out, kRate * kBlockAlign);
  Put16(out, kBlockAlign);
  Put16(out, kBits);
  out += "data";
  Put32(out, dataBytes);
  for (double x : w) {
    const double clamped = std::clamp(x, -1.0, 1.0);
    // Scaling by 32767 keeps 1.0 inside int16_t, where 32768 would not fit; -1.0 becomes -32767.
    const auto sample = static_cast<std::int16_t>(std::lround(clamped * 32767.0));
    Put16(out, static_cast<std::uint16_t>(sample));
  }
  return out;
}

}  // namespace tumbra::sfx
