// Building blocks of our sound effects: mono buffers at 22050 Hz in doubles, a seeded noise
// source, oscillators with gliding pitch, filters whose cutoff may move, and the finishing step
// that fades the ends and sets the level. Everything is deterministic, so a recipe gives the
// same samples on every run.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/random.h"

namespace tumbra::sfx {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Wave = std::vector<double>;
// A value that follows time in seconds from the start of a voice: a pitch, a level, a cutoff.
using Curve = std::function<double(double)>;

inline int SampleCount(double seconds) { return static_cast<int>(seconds * kRate + 0.5); }
Wave Silence(double seconds);
// Adds src into dst from startSeconds on, scaled by gain; dst grows when src runs past its end.
void MixAt(Wave& dst, const Wave& src, double startSeconds, double gain = 1.0);
// base raised by a number of equal-tempered semitones.
double Semitones(double base, double semitones);

// White noise in [-1, 1) from our own generator, so a seed gives the same noise everywhere.
class Noise {
 public:
  explicit Noise(std::uint64_t seed) : rng_(seed) {}
  double White() { return 2.0 * rng_.Draw() - 1.0; }
  // Uniform in [lo, hi), for scattering hits, bubbles and sparkles.
  double Uniform(double lo, double hi) { return lo + (hi - lo) * rng_.Draw(); }

 private:
  Random rng_;
};

// Shapes of level over time.
// A sine rise over `attack` seconds, then exponential decay with time constant tau.
double Strike(double t, double attack, double tau);
// A sine rise, a hold at 1 until `length`, then a sine fall over `release`; 0 outside.
double Gate(double t, double length, double attack, double release);
// 0 at a, 1 at b, smooth in between (and flat outside).
double Smooth(double t, double a, double b);

// A sum of harmonics of a gliding pitch. weights[n-1] is the level of harmonic n; brightness
// b scales harmonic n by b^(n-1) as it plays (brass opens up after the attack). Harmonics above
// the Nyquist limit are left out, so nothing folds back.
Wave Harmonic(double seconds, const Curve& pitch, const std::vector<double>& weights,
              const Curve& level, const Curve& brightness);
inline Wave Harmonic(double seconds, const Curve& pitch, const std::vector<double>& weights,
                     const Curve& level) {
  return Harmonic(seconds, pitch, weights, level, [](double) { return 1.0; });
}
// A sine of a gliding pitch.
Wave Sine(double seconds, const Curve& pitch, const Curve& level);
// Partials of fixed frequency ratios, each with its own level and decay: bells, bars, drums.
struct Partial {
  double ratio;
  double level;
  double tau;
};
Wave Modes(double seconds, const Curve& pitch, const std::vector<Partial>& partials, double attack);

// Noise shaped by a moving filter. The state-variable filter stays stable while its cutoff
// moves, which the explosions and splashes rely on.
enum class Pass { Low, Band, High };
Wave FilteredNoise(double seconds, Noise& noise, Pass pass, const Curve& cutoff, double q,
                   const Curve& level);
// Filters a whole buffer in place.
void Filter(Wave& w, Pass pass, const Curve& cutoff, double q);

// Rounds off the loudest parts of w (scaled to peak 1 first): drive > 1 packs a blast denser
// without a hard edge.
void Saturate(Wave& w, double drive);

// Loudness as we level it: the loudest 100 ms of the sound above 150 Hz (where the ear is
// keen), as RMS in dB below full scale.
double LoudnessDb(const Wave& w);

// Fades the ends to exact silence (no click), removes any offset, and scales the sound to the
// given loudness, so the effects sit at balanced levels. The loudest sample never goes above
// kCeiling, whatever the loudness asks.
constexpr double kCeiling = 0.89;  // -1 dB below full scale
void Finish(Wave& w, double loudnessDb, double fadeIn = 0.004, double fadeOut = 0.02);

}  // namespace tumbra::sfx
