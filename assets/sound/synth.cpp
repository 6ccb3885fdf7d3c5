/*
 * Renders sound sample by sample: oscillators and noise voices fill a fresh buffer by asking
 * curves for pitch, level or cutoff at each moment, MixAt layers the buffers, and Finish levels
 * the result. Phases and filter state last for one call, so voices touch one another only through
 * a shared Noise, whose draws run on from call to call. Finish belongs last, since later mixing or
 * shaping could undo its fades and level.
 */
#include "assets/sound/synth.h"

#include <algorithm>
#include <cmath>

namespace tumbra::sfx {

Wave Silence(double seconds) { return Wave(static_cast<std::size_t>(SampleCount(seconds)), 0.0); }

void MixAt(Wave& dst, const Wave& src, double startSeconds, double gain) {
  // The start must not be negative, as it becomes an unsigned index. A 0.1 s src placed at 0.5 s
  // grows an empty dst to 11025 + 2205 samples.
  const auto start = static_cast<std::size_t>(SampleCount(startSeconds));
  if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.0);
  for (std::size_t i = 0; i < src.size(); ++i) dst[start + i] += gain * src[i];
}

double Semitones(double base, double semitones) { return base * std::pow(2.0, semitones / 12.0); }

double Strike(double t, double attack, double tau) {
  // Silence before 0 lets a caller delay a voice by passing t minus an offset.
  if (t < 0) return 0;
  if (t < attack) return std::sin(0.5 * kPi * t / attack);
  return std::exp(-(t - attack) / tau);
}

double Gate(double t, double length, double attack, double release) {
  if (t < 0 || t >= length + release) return 0;
  if (t < attack) return std::sin(0.5 * kPi * t / attack);
  if (t < length) return 1;
  return std::cos(0.5 * kPi * (t - length) / release);
}

double Smooth(double t, double a, double b) {
  // Testing a first makes a == b a plain step and keeps the division below away from zero.
  if (t <= a) return 0;
  if (t >= b) return 1;
  const double x = (t - a) / (b - a);
  return x * x * (3 - 2 * x);
}

Wave Harmonic(double seconds, const Curve& pitch, const std::vector<double>& weights,
              const Curve& level, const Curve& brightness) {
  Wave w = Silence(seconds);
  double phase = 0;  // in cycles of the fundamental
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double f = pitch(t);
    const double b = brightness(t);
    const double a = level(t);
    double sum = 0;
    double tilt = 1;
    for (std::size_t n = 1; n <= weights.size(); ++n, tilt *= b) {
      // Harmonics only get higher from here, so the rest can go too. The limit is 9922.5 Hz: a
      // 1000 Hz note keeps nine.
      if (f * static_cast<double>(n) >= 0.45 * kRate) break;
      sum += weights[n - 1] * tilt * std::sin(2 * kPi * static_cast<double>(n) * phase);
    }
    w[i] = a * sum;
    // Adding up the phase, rather than computing it from f * t, keeps the wave unbroken while the
    // pitch glides. Dropping whole cycles is inaudible because every harmonic is a whole multiple,
    // and it keeps the sine's argument small.
    phase += f / kRate;
    phase -= std::floor(phase);
  }
  return w;
}

Wave Sine(double seconds, const Curve& pitch, const Curve& level) {
  return Harmonic(seconds, pitch, {1.0}, level);
}

Wave Modes(double seconds, const Curve& pitch, const std::vector<Partial>& partials,
           double attack) {
  Wave w = Silence(seconds);
  // Each partial needs its own phase: with a ratio such as 2.76, wrapping a shared phase would
  // make the partial jump.
  std::vector<double> phases(partials.size(), 0.0);
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double f = pitch(t);
    double sum = 0;
    for (std::size_t p = 0; p < partials.size(); ++p) {
      const Partial& m = partials[p];
      const double fp = f * m.ratio;
      // The ratios need not be in rising order, so a partial that is too high is skipped without
      // ending the loop.
      if (fp >= 0.45 * kRate) continue;
      sum += m.level * Strike(t, attack, m.tau) * std::sin(2 * kPi * phases[p]);
      phases[p] += fp / kRate;
      phases[p] -= std::floor(phases[p]);
    }
    w[i] = sum;
  }
  return w;
}

namespace {

// Zavalishin's trapezoidal state-variable filter.
class Svf {
 public:
  double Step(double x, Pass pass, double cutoff, double q) {
    // The upper bound keeps tan well short of its pole at half the sample rate. q must be above
    // zero, as it is divided by below.
    const double fc = std::clamp(cutoff, 10.0, 0.45 * kRate);
    const double g = std::tan(kPi * fc / kRate);
    const double k = 1.0 / q;
    const double a1 = 1.0 / (1.0 + g * (g + k));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = x - ic2_;
    const double v1 = a1 * ic1_ + a2 * v3;
    const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    // Both states move on only after v1 and v2 are worked out from the old ones; they carry the
    // filter from sample to sample, so one Svf serves one signal.
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    switch (pass) {
      case Pass::Low:
        return v2;
      case Pass::Band:
        return v1;
      case Pass::High:
        return x - k * v1 - v2;
    }
    return v2;
  }

 private:
  double ic1_ = 0;
  double ic2_ = 0;
};

}  // namespace

void Filter(Wave& w, Pass pass, const Curve& cutoff, double q) {
  Svf svf;
  for (std::size_t i = 0; i < w.size(); ++i) {
    w[i] = svf.Step(w[i], pass, cutoff(static_cast<double>(i) / kRate), q);
  }
}

Wave FilteredNoise(double seconds, Noise& noise, Pass pass, const Curve& cutoff, double q,
                   const Curve& level) {
  Wave w = Silence(seconds);
  for (double& x : w) x = noise.White();
  Filter(w, pass, cutoff, q);
  // The level is applied after the filter, so the envelope's attack and decay aren't smeared by
  // the filter's ringing.
  for (std::size_t i = 0; i < w.size(); ++i) w[i] *= level(static_cast<double>(i) / kRate);
  return w;
}

void Saturate(Wave& w, double drive) {
  double loudest = 0;
  for (double x : w) loudest = std::max(loudest, std::abs(x));
  if (loudest == 0) return;
  // The peak ends at tanh(drive), not at its old level. With drive 2 it becomes 0.96 while a
  // sample at a tenth of the peak becomes 0.197, so a ratio of 10 to 1 shrinks to about 5 to 1.
  for (double& x : w) x = std::tanh(drive * x / loudest);
}

double LoudnessDb(const Wave& w) {
  // Filter works in place, so the measurement uses a copy.
  Wave keen = w;
  Filter(
      keen, Pass::High, [](double) { return 150.0; }, 0.7071);
  const std::size_t window = std::min(keen.size(), static_cast<std::size_t>(SampleCount(0.1)));
  if (window == 0) return -200;
  double loudest = 0;
  // Full windows of 2205 samples move on by 1102, so a burst cut by one window falls more fully in
  // the next.
  for (std::size_t start = 0; start + window <= keen.size(); start += window / 2) {
    double sum = 0;
    for (std::size_t i = start; i < start + window; ++i) sum += keen[i] * keen[i];
    loudest = std::max(loudest, sum / static_cast<double>(window));
  }
  // This is the mean square, hence 10 rather than 20 before the logarithm; silence gets a floor
  // instead of minus infinity.
  return loudest > 0 ? 10 * std::log10(loudest) : -200;
}

void Finish(Wave& w, double loudnessDb, double fadeIn, double fadeOut) {
  if (w.empty()) return;
  // A gentle high-pass at 20 Hz takes out any offset that would thump at start and stop.
  {
    const double a = std::exp(-2 * kPi * 20.0 / kRate);
    double prevIn = 0, prevOut = 0;
    for (double& x : w) {
      // A constant input cancels in x - prevIn, leaving only a remainder that decays by the factor
      // a. This runs before the fades because its tail would lift the ends off zero again.
      const double y = a * (prevOut + x - prevIn);
      prevIn = x;
      prevOut = y;
      x = y;
    }
  }
  const std::size_t n = w.size();
  // Fades are capped at the sound's length; in a short sound they overlap and multiply.
  const auto in = std::min(n, static_cast<std::size_t>(SampleCount(fadeIn)));
  const auto out = std::min(n, static_cast<std::size_t>(SampleCount(fadeOut)));
  for (std::size_t i = 0; i < in; ++i) {
    const double x = static_cast<double>(i) / static_cast<double>(in);
    w[i] *= 0.5 - 0.5 * std::cos(kPi * x);
  }
  for (std::size_t i = 0; i < out; ++i) {
    const double x = static_cast<double>(i) / static_cast<double>(out);
    w[n - 1 - i] *= 0.5 - 0.5 * std::cos(kPi * x);
  }
  double loudest = 0;
  for (double x : w) loudest = std::max(loudest, std::abs(x));
  if (loudest == 0) return;
  double gain = std::pow(10.0, (loudnessDb - LoudnessDb(w)) / 20.0);
  // Asking for 12 dB more means a gain of 3.98, but a peak of 0.5 allows only 0.89 / 0.5 = 1.78,
  // so a spiky sound ends up quieter than requested.
  gain = std::min(gain, kCeiling / loudest);
  for (double& x : w) x *= gain;
}

}  // namespace tumbra::sfx
