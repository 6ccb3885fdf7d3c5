/*
 * Turns a frequency and a few durations into single notes. The brass voice hands curves for pitch,
 * level and brightness to Harmonic, with weights from tables like those built here; the bell and
 * the drum give lists of partials to Modes. Nothing here sets a final level, so a recipe still has
 * to mix the notes and call Finish.
 */
#include "assets/sound/instruments.h"

#include <cmath>

namespace tumbra::sfx {

std::vector<double> SawWeights(int count, double rolloff) {
  std::vector<double> w;
  for (int n = 1; n <= count; ++n) w.push_back(1.0 / std::pow(n, rolloff));
  return w;
}

std::vector<double> OddWeights(int count, double evenLevel) {
  std::vector<double> w;
  // Both kinds of harmonic fall as 1/n, the even ones scaled further: an evenLevel of 0.05 gives
  // 1, 0.025, 0.333, 0.0125 and so on.
  for (int n = 1; n <= count; ++n) w.push_back((n % 2 == 1 ? 1.0 : evenLevel) / n);
  return w;
}

Wave BrassNote(double freq, double length, const BrassStyle& style) {
  constexpr double kRelease = 0.06;
  const double open = style.open;
  const double depth = style.vibrato;
  const bool longNote = length > 0.25;
  auto pitch = [=](double t) {
    // A brass note scoops up into pitch and wavers on long notes.
    const double scoop = 1.0 - 0.012 * (1.0 - Smooth(t, 0.0, 0.035));
    const double wobble = longNote ? depth * Smooth(t, 0.12, 0.3) * std::sin(2 * kPi * 5.5 * t) : 0;
    return freq * scoop * (1.0 + wobble);
  };
  auto level = [=](double t) {
    const double swell = longNote ? 0.85 + 0.15 * Smooth(t, 0.05, 0.3) : 1.0;
    return swell * Gate(t, length, 0.018, kRelease);
  };
  // The settling starts at 30 ms, just as the opening ends, so the curve has no jump: with open at
  // 0.85 it climbs from 0.3 to 0.85, then eases to 0.765 by 150 ms.
  auto brightness = [=](double t) {
    const double speak = 0.3 + (open - 0.3) * Smooth(t, 0.0, 0.03);
    return speak - 0.1 * open * Smooth(t, 0.03, 0.15);
  };
  return Harmonic(length + kRelease, pitch, style.weights, level, brightness);
}

Wave BellNote(double freq, double seconds, double tau) {
  const std::vector<Partial> partials = {{1.0, 1.0, tau},         {2.0, 0.45, tau * 0.6},
                                         {3.01, 0.3, tau * 0.4},  {4.17, 0.22, tau * 0.3},
                                         {5.43, 0.14, tau * 0.2}, {6.79, 0.08, tau * 0.15}};
  return Modes(
      seconds, [=](double) { return freq; }, partials, 0.002);
}

Wave DrumStroke(double freq, double seconds, double tau, Noise& noise, double mallet) {
  // The modes of a kettle drum are nearly harmonic above the principal; a quick low thud
  // gives the stroke its weight.
  const std::vector<Partial> partials = {{0.82, 0.7, tau * 0.08}, {1.0, 1.0, tau},
                                         {1.5, 0.55, tau * 0.7},  {1.98, 0.35, tau * 0.5},
                                         {2.44, 0.2, tau * 0.35}, {2.9, 0.12, tau * 0.25}};
  auto pitch = [=](double t) { return freq * (1.0 + 0.03 * std::exp(-t / 0.04)); };
  Wave w = Modes(seconds, pitch, partials, 0.003);
  // Noise is drawn for the whole stroke though the felt dies within milliseconds: 0.4 s takes 8820
  // draws, so a new length changes all that the same source yields afterwards.
  const Wave felt = FilteredNoise(
      seconds, noise, Pass::Low, [](double) { return 1400.0; }, 0.7,
      [](double t) { return Strike(t, 0.001, 0.008); });
  MixAt(w, felt, 0.0, mallet);
  return w;
}

}  // namespace tumbra::sfx
