// The .wav container of our sound effects.
#pragma once

#include <string>

#include "assets/sound/synth.h"

namespace tumbra::sfx {

// 16-bit PCM, mono, 22050 Hz, as the bytes of a .wav file. Samples are clamped to [-1, 1] and
// rounded to the nearest step.
std::string EncodeWav(const Wave& w);

}  // namespace tumbra::sfx
