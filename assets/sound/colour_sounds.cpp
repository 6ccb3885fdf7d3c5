// Troops down, troops up and the fanfare, one of each per player colour. A colour's sounds
// share its key (the colours walk the circle of fifths, so neighbours in the list sit a fifth
// apart, not a semitone), one of four tone colours, and one of three figures.
#include <cmath>
#include <vector>

#include "assets/sound/instruments.h"
#include "assets/sound/recipes.h"

namespace tumbra::sfx {

namespace {

struct ColourVoice {
  int key;     // semitones above the family's base pitch, 0..11
  int timbre;  // 0..3
  int figure;  // 0..2
};

ColourVoice VoiceOf(int colour) {
  const int i = colour - 1;
  return {(7 * i) % 12, i % 4, i / 4};
}

std::vector<double> ToneWeights(int timbre) {
  switch (timbre) {
    case 0:
      return {1.0, 0.15, 0.05};  // round, flute-like
    case 1:
      return OddWeights(7, 0.05);  // hollow, clarinet-like
    case 2:
      return SawWeights(8, 1.4);  // soft reed
    default:
      return {1.0, 0.5, 0.0, 0.3, 0.0, 0.0, 0.0, 0.15};  // octaves, organ-like
  }
}

}  // namespace

Wave TroopsDown(int colour) {
  const ColourVoice v = VoiceOf(colour);
  constexpr double kLength = 0.42;
  // The drum: a sine that falls in pitch (how far depends on the colour's figure) and a soft
  // skin noise.
  const double thumpHigh[] = {150.0, 175.0, 130.0};
  const double thumpLow[] = {55.0, 65.0, 48.0};
  const double hi = thumpHigh[v.figure];
  const double lo = thumpLow[v.figure];
  Wave w = Sine(
      kLength, [=](double t) { return lo + (hi - lo) * std::exp(-t / 0.03); },
      [](double t) { return Strike(t, 0.003, 0.075); });
  Noise noise(0xd0 + static_cast<unsigned>(colour));
  MixAt(w,
        FilteredNoise(
            0.05, noise, Pass::Low, [](double) { return 700.0; }, 0.7,
            [](double t) { return Strike(t, 0.001, 0.012); }),
        0.0, 0.6);
  // The colour's tone drops a minor third into its key note as the troops land.
  const double note = Semitones(196.0, v.key);
  MixAt(w,
        Harmonic(
            kLength, [=](double t) { return note * (1.0 + 0.19 * std::exp(-t / 0.02)); },
            ToneWeights(v.timbre), [](double t) { return Strike(t - 0.01, 0.006, 0.1); }),
        0.0, 0.6);
  Finish(w, -16, 0.003, 0.03);
  return w;
}

Wave TroopsUp(int colour) {
  const ColourVoice v = VoiceOf(colour);
  const double note = Semitones(392.0, v.key);
  const std::vector<double> weights = ToneWeights(v.timbre);
  // A blip that rises a fifth into the key note.
  auto rise = [=](double t) {
    return note * std::pow(2.0, -7.0 / 12.0 * (1.0 - Smooth(t, 0, 0.07)));
  };
  Wave w = Harmonic(0.3, rise, weights, [](double t) { return Gate(t, 0.09, 0.004, 0.12); });
  // The later figures add a second, smaller blip: up an octave, or up a fifth.
  if (v.figure > 0) {
    const double step = v.figure == 1 ? 2.0 : 1.5;
    MixAt(w,
          Harmonic(
              0.18, [=](double) { return note * step; }, weights,
              [](double t) { return Gate(t, 0.04, 0.004, 0.1); }),
          0.1, 0.55);
  }
  Finish(w, -16.5, 0.003, 0.03);
  return w;
}

Wave Fanfare(int colour) {
  const ColourVoice v = VoiceOf(colour);
  double root = Semitones(261.63, v.key);
  BrassStyle style;
  switch (v.timbre) {
    case 0:
      style = {SawWeights(14), 0.85, 0.006};
      break;  // trumpet
    case 1:
      style = {SawWeights(10, 1.3), 0.6, 0.004};
      break;  // horn
    case 2:
      style = {SawWeights(14), 0.8, 0.005};
      root /= 2;
      break;  // trombone, an octave down
    default:
      style = {OddWeights(13, 0.35), 0.75, 0.005};
      break;  // muted, reedy
  }
  struct Step {
    double semitones;
    double length;
  };
  const std::vector<Step> figures[] = {
      {{0, 0.1}, {4, 0.1}, {7, 0.1}, {12, 0.45}},       // up the chord
      {{0, 0.13}, {7, 0.13}, {12, 0.5}},                // root, fifth, octave
      {{-5, 0.09}, {0, 0.09}, {4, 0.09}, {12, 0.48}}};  // a pickup from below
  const std::vector<Step>& figure = figures[v.figure];
  Wave w;
  double at = 0;
  for (std::size_t i = 0; i < figure.size(); ++i) {
    const Step& s = figure[i];
    const bool last = i + 1 == figure.size();
    MixAt(w, BrassNote(Semitones(root, s.semitones), s.length * (last ? 1.0 : 0.85), style), at);
    // The last note ends on the key's major chord: its third and fifth join in, softer.
    if (last) {
      for (double c : {4.0, 7.0}) {
        MixAt(w, BrassNote(Semitones(root, c), s.length, style), at + 0.02, 0.45);
      }
    }
    at += s.length;
  }
  Finish(w, -13);
  return w;
}

}  // namespace tumbra::sfx
