// Little tunes: the whistle of a pass, the winner's cheer, the chime of a bonus, the "nope" of
// a refused move.
#include <cmath>
#include <vector>

#include "assets/sound/instruments.h"
#include "assets/sound/recipes.h"

namespace tumbra::sfx {

namespace {

struct Note {
  double semitones;
  double length;
};

}  // namespace

Wave Whistle(int variant) {
  // La-de-da: three whistled notes that slide into each other.
  const std::vector<std::vector<Note>> phrases = {{{0, 0.17}, {4, 0.17}, {2, 0.42}},
                                                  {{7, 0.15}, {4, 0.15}, {0, 0.45}},
                                                  {{0, 0.2}, {5, 0.13}, {4, 0.44}}};
  const auto& phrase = phrases[static_cast<std::size_t>(variant - 1)];
  constexpr double kBase = 880.0;
  std::vector<double> starts;
  double total = 0;
  for (const Note& n : phrase) {
    starts.push_back(total);
    total += n.length;
  }
  auto semitonesAt = [=](double t) {
    double s = phrase[0].semitones;
    for (std::size_t i = 1; i < phrase.size(); ++i) {
      s += (phrase[i].semitones - phrase[i - 1].semitones) *
           Smooth(t, starts[i] - 0.025, starts[i] + 0.01);
    }
    return s;
  };
  auto pitch = [=](double t) {
    const double vibrato =
        0.006 * Smooth(t, total - 0.35, total - 0.2) * std::sin(2 * kPi * 5.8 * t);
    return Semitones(kBase, semitonesAt(t)) * (1.0 + vibrato);
  };
  auto level = [=](double t) {
    // The breath dips a little between notes.
    double dip = 1.0;
    for (std::size_t i = 1; i < starts.size(); ++i) {
      dip -= 0.4 * std::exp(-std::pow((t - starts[i]) / 0.02, 2));
    }
    return dip * Gate(t, total - 0.08, 0.03, 0.08);
  };
  Wave w = Harmonic(total + 0.1, pitch, {1.0, 0.04, 0.01}, level);
  // Air in the whistle: noise round the note, much quieter.
  Noise noise(0x1ade + static_cast<unsigned>(variant));
  MixAt(w, FilteredNoise(total + 0.1, noise, Pass::Band, pitch, 8.0, level), 0.0, 0.35);
  Finish(w, -14, 0.01, 0.04);
  return w;
}

Wave Cheer(int variant) {
  const BrassStyle trumpet{SawWeights(14), 0.85, 0.007};
  const BrassStyle horn{SawWeights(10, 1.3), 0.6, 0.005};
  Wave w;
  double chordAt;
  double key;
  if (variant == 1) {
    // Ta-ta-taaa: two short pickups on the fifth, then the chord.
    key = 261.63;
    MixAt(w, BrassNote(Semitones(key, 7), 0.08, trumpet), 0.0);
    MixAt(w, BrassNote(Semitones(key, 7), 0.08, trumpet), 0.14);
    chordAt = 0.28;
  } else {
    // A quick run up the chord into it.
    key = 293.66;
    const double run[] = {0, 4, 7};
    for (int i = 0; i < 3; ++i) {
      MixAt(w, BrassNote(Semitones(key, run[i]), 0.07, trumpet), 0.09 * i);
    }
    chordAt = 0.27;
  }
  constexpr double kChord = 0.85;
  MixAt(w, BrassNote(Semitones(key, 12), kChord, trumpet), chordAt);
  MixAt(w, BrassNote(Semitones(key, 7), kChord, trumpet), chordAt, 0.6);
  MixAt(w, BrassNote(Semitones(key, 4), kChord, horn), chordAt, 0.6);
  MixAt(w, BrassNote(key / 2, kChord, horn), chordAt, 0.7);
  // The crowd: noise through the formants of "ay", several voices swelling in one after another.
  Noise noise(0x4a40 + static_cast<unsigned>(variant));
  const double total = chordAt + kChord + 0.06;
  for (int voice = 0; voice < 6; ++voice) {
    const double from = chordAt - 0.05 + noise.Uniform(0, 0.15);
    const double shift = noise.Uniform(0.85, 1.2);
    auto level = [=](double t) {
      return Smooth(t, from, from + 0.12) * (1.0 - Smooth(t, total - 0.35, total));
    };
    MixAt(w,
          FilteredNoise(
              total, noise, Pass::Band, [=](double) { return 750.0 * shift; }, 5.0, level),
          0.0, 0.22);
    MixAt(w,
          FilteredNoise(
              total, noise, Pass::Band, [=](double) { return 1900.0 * shift; }, 6.0, level),
          0.0, 0.14);
  }
  w.resize(static_cast<std::size_t>(SampleCount(total)));
  Finish(w, -12, 0.003, 0.1);
  return w;
}

Wave Chime(int variant) {
  // A few bell notes climbing high, with sparkles over them.
  const std::vector<std::vector<Note>> runs = {
      {{0, 0.07}, {4, 0.07}, {7, 0.07}, {12, 0}},
      {{0, 0.08}, {7, 0.08}, {4, 0.08}, {12, 0}},
      {{0, 0.05}, {2, 0.05}, {4, 0.05}, {7, 0.05}, {9, 0.05}, {12, 0}}};
  const double base = variant == 2 ? 1046.5 : 1318.5;
  Wave w;
  double at = 0;
  for (const Note& n : runs[static_cast<std::size_t>(variant - 1)]) {
    MixAt(w, BellNote(Semitones(base, n.semitones), 0.8 - at, 0.28), at, 0.7);
    at += n.length;
  }
  Noise noise(0xb0b0 + static_cast<unsigned>(variant));
  for (int i = 0; i < 14; ++i) {
    const double when = noise.Uniform(0.02, 0.55);
    const double freq = noise.Uniform(3500, 7000);
    MixAt(w,
          Sine(
              0.06, [=](double) { return freq; }, [](double t) { return Strike(t, 0.001, 0.012); }),
          when, noise.Uniform(0.06, 0.15));
  }
  w.resize(static_cast<std::size_t>(SampleCount(0.85)));
  Finish(w, -14, 0.002, 0.15);
  return w;
}

Wave Nope() {
  // Two low buzzes, the second a fourth lower: "uh-uh". Two slightly detuned voices make it buzz.
  const std::vector<double> buzz = OddWeights(15, 0.3);
  auto note = [&](double freq, double length) {
    Wave w;
    for (double detune : {0.996, 1.004}) {
      MixAt(w,
            Harmonic(
                length + 0.05, [=](double) { return freq * detune; }, buzz,
                [=](double t) { return Gate(t, length, 0.012, 0.05); }, [](double) { return 0.8; }),
            0.0, 0.5);
    }
    Filter(
        w, Pass::Low, [](double) { return 1600.0; }, 0.7);
    return w;
  };
  Wave w = note(185.0, 0.17);
  MixAt(w, note(138.6, 0.3), 0.24);
  Finish(w, -15, 0.004, 0.04);
  return w;
}

}  // namespace tumbra::sfx
