// Explosions and splashes: shaped noise. Small, medium and large explosions grow in length and
// depth; each has a low rumble under the blast.
#include <cmath>

#include "assets/sound/recipes.h"

namespace tumbra::sfx {

namespace {

struct Blast {
  double seconds;
  double brightCutoff;  // where the filter starts, Hz
  double darkCutoff;    // where it settles
  double sweepTau;      // how fast it closes
  double decayTau;      // how long the blast rings
  double rumbleLevel;
  double rumbleTau;
  double thumpFrom;  // the falling sine under the blast, Hz
  double thumpTo;
  double crackle;  // level of the debris crackle in the tail
};

Wave Explosion(const Blast& b, std::uint64_t seed) {
  Noise noise(seed);
  Wave w = FilteredNoise(
      b.seconds, noise, Pass::Low,
      [=](double t) {
        return b.darkCutoff + (b.brightCutoff - b.darkCutoff) * std::exp(-t / b.sweepTau);
      },
      0.9, [=](double t) { return Strike(t, 0.002, b.decayTau); });
  // The rumble: noise filtered twice far down, rising a little after the blast.
  Wave rumble = FilteredNoise(
      b.seconds, noise, Pass::Low, [](double) { return 90.0; }, 0.8,
      [=](double t) { return Strike(t, 0.04, b.rumbleTau); });
  Filter(
      rumble, Pass::Low, [](double) { return 120.0; }, 0.7);
  MixAt(w, rumble, 0.0, b.rumbleLevel * 4.0);
  MixAt(w,
        Sine(
            b.seconds,
            [=](double t) { return b.thumpTo + (b.thumpFrom - b.thumpTo) * std::exp(-t / 0.06); },
            [=](double t) { return Strike(t, 0.003, b.decayTau * 0.8); }),
        0.0, 0.5);
  // Falling debris: sparse clicks through a band-pass, fading out.
  if (b.crackle > 0) {
    Wave clicks = Silence(b.seconds);
    for (std::size_t i = 0; i < clicks.size(); ++i) {
      if (noise.Uniform(0, 1) < 0.004) clicks[i] = noise.White();
    }
    Filter(
        clicks, Pass::Band, [](double) { return 2200.0; }, 2.0);
    for (std::size_t i = 0; i < clicks.size(); ++i) {
      clicks[i] *= Smooth(static_cast<double>(i) / kRate, 0.05, 0.15) *
                   std::exp(-static_cast<double>(i) / kRate / (b.decayTau * 2));
    }
    MixAt(w, clicks, 0.0, b.crackle);
  }
  return w;
}

// The variants: a little brighter or darker, and each its own noise.
double Shade(int variant) { return variant == 1 ? 1.0 : variant == 2 ? 0.85 : 1.18; }

}  // namespace

Wave SmallBoom(int variant) {
  const double s = Shade(variant);
  Wave w = Explosion({0.55, 4200 * s, 900 * s, 0.05, 0.075, 0.25, 0.12, 130, 60, 0.0},
                     0x5100 + static_cast<unsigned>(variant));
  Saturate(w, 2.0);
  Finish(w, -14, 0.002, 0.06);
  return w;
}

Wave MediumBoom(int variant) {
  const double s = Shade(variant);
  Wave w = Explosion({1.0, 3200 * s, 520 * s, 0.08, 0.16, 0.45, 0.3, 110, 45, 0.6},
                     0x3d00 + static_cast<unsigned>(variant));
  Saturate(w, 2.5);
  Finish(w, -13, 0.002, 0.12);
  return w;
}

Wave LargeBoom(int variant) {
  const double s = Shade(variant);
  const std::uint64_t seed = 0x1600 + static_cast<unsigned>(variant);
  Wave w = Explosion({1.75, 2600 * s, 260 * s, 0.12, 0.32, 0.7, 0.6, 90, 35, 0.8}, seed);
  // A second, deeper blast follows the first.
  const double second = 0.16 + 0.05 * variant;
  Wave after =
      Explosion({1.75 - second, 1800 * s, 200 * s, 0.1, 0.28, 0.6, 0.5, 70, 32, 0.0}, seed + 0x80);
  MixAt(w, after, second, 0.7);
  w.resize(static_cast<std::size_t>(SampleCount(1.75)));
  Saturate(w, 3.0);
  Finish(w, -12, 0.002, 0.2);
  return w;
}

Wave Splash(int variant) {
  constexpr double kLength = 0.62;
  Noise noise(0x5a00 + static_cast<unsigned>(variant));
  // The hit of the water: a bright hiss and a softer body below it.
  Wave w = FilteredNoise(
      kLength, noise, Pass::High, [](double t) { return 1500.0 + 1500.0 * std::exp(-t / 0.1); },
      0.8, [](double t) { return Strike(t, 0.006, 0.08); });
  MixAt(w,
        FilteredNoise(
            kLength, noise, Pass::Band, [](double) { return 450.0; }, 1.2,
            [](double t) { return Strike(t, 0.01, 0.12); }),
        0.0, 1.2);
  // Bubbles: short sines that rise in pitch as they pop, thinning out.
  const int count = 9 + 3 * variant;
  for (int i = 0; i < count; ++i) {
    const double at = noise.Uniform(0.03, 0.45);
    const double f0 = noise.Uniform(500, 1300);
    const double rise = noise.Uniform(0.4, 0.9);
    const double size = noise.Uniform(0.15, 0.4) * (1.0 - 0.8 * at / 0.45);
    MixAt(w,
          Sine(
              0.08, [=](double t) { return f0 * (1.0 + rise * t / 0.05); },
              [](double t) { return Strike(t, 0.002, 0.022); }),
          at, size);
  }
  w.resize(static_cast<std::size_t>(SampleCount(kLength)));
  Finish(w, -15, 0.002, 0.08);
  return w;
}

}  // namespace tumbra::sfx
