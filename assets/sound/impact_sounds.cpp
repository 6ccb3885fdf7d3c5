// Struck things: hammering on a new port, and the title screen's timpani.
#include <cmath>
#include <vector>

#include "assets/sound/instruments.h"
#include "assets/sound/recipes.h"

namespace tumbra::sfx {

namespace {

// One hammer blow on metal over wood: the ring of a bar (its modes are far from harmonic,
// which is what makes it clank), a wooden knock and the click of the hammer face.
Wave Blow(double metal, double ring, Noise& noise, double wood) {
  const std::vector<Partial> bar = {{1.0, 1.0, ring},
                                    {2.76, 0.7, ring * 0.6},
                                    {5.40, 0.4, ring * 0.35},
                                    {8.93, 0.25, ring * 0.2}};
  Wave w = Modes(
      0.5, [=](double) { return metal; }, bar, 0.001);
  MixAt(w,
        Sine(
            0.1, [](double t) { return 190.0 - 60.0 * t; },
            [](double t) { return Strike(t, 0.001, 0.025); }),
        0.0, wood);
  MixAt(w,
        FilteredNoise(
            0.03, noise, Pass::High, [](double) { return 2500.0; }, 0.7,
            [](double t) { return Strike(t, 0.0005, 0.004); }),
        0.0, 0.8);
  return w;
}

}  // namespace

Wave Port(int variant) {
  struct Hit {
    double at;
    double metal;  // Hz
    double ring;   // s
    double gain;
  };
  // Three jobs on the quay: steady blows, two heavy clangs, and quick taps that end in a clang.
  const std::vector<std::vector<Hit>> jobs = {
      {{0.0, 620, 0.12, 1.0}, {0.21, 640, 0.12, 0.9}, {0.42, 610, 0.16, 1.0}},
      {{0.0, 410, 0.22, 1.0}, {0.32, 395, 0.28, 0.95}},
      {{0.0, 900, 0.06, 0.6},
       {0.12, 920, 0.06, 0.55},
       {0.24, 880, 0.06, 0.6},
       {0.38, 700, 0.2, 1.0}}};
  Noise noise(0x9000 + static_cast<unsigned>(variant));
  Wave w;
  for (const Hit& h : jobs[static_cast<std::size_t>(variant - 1)]) {
    MixAt(w, Blow(h.metal, h.ring, noise, variant == 2 ? 0.9 : 0.6), h.at, h.gain);
  }
  w.resize(static_cast<std::size_t>(SampleCount(variant == 2 ? 0.85 : 0.8)));
  Finish(w, -15, 0.002, 0.1);
  return w;
}

Wave Timpani(int variant) {
  Noise noise(0x7100 + static_cast<unsigned>(variant));
  Wave w;
  if (variant == 1) {
    // A roll on F that swells into an accent.
    constexpr double kPitch = 87.31;
    double at = 0;
    while (at < 0.95) {
      const double swell = 0.3 + 0.7 * Smooth(at, 0.0, 0.95);
      MixAt(w, DrumStroke(kPitch, 0.4, 0.5, noise, 0.5), at, swell * noise.Uniform(0.8, 1.0));
      at += noise.Uniform(0.055, 0.07);
    }
    MixAt(w, DrumStroke(kPitch, 1.1, 0.7, noise, 0.8), at, 1.6);
    w.resize(static_cast<std::size_t>(SampleCount(1.95)));
  } else {
    // One big stroke on G, a second drum a fourth below answering softly.
    w = DrumStroke(98.0, 1.5, 0.75, noise, 1.0);
    MixAt(w, DrumStroke(73.42, 1.3, 0.65, noise, 0.6), 0.14, 0.45);
    w.resize(static_cast<std::size_t>(SampleCount(1.5)));
  }
  Finish(w, -13, 0.002, 0.25);
  return w;
}

}  // namespace tumbra::sfx
