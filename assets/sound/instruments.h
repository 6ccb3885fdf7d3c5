// Instruments shared by several families: a brass voice for fanfares and cheers, a bell for
// chimes, and a drum membrane for thumps and timpani.
#pragma once

#include <vector>

#include "assets/sound/synth.h"

namespace tumbra::sfx {

// Harmonic weights of a few tone colours.
std::vector<double> SawWeights(int count, double rolloff = 1.0);  // harmonic n at 1/n^rolloff
std::vector<double> OddWeights(int count, double evenLevel);      // reedy, hollow

struct BrassStyle {
  std::vector<double> weights;
  double open = 0.8;     // brightness once the note has spoken
  double vibrato = 0.0;  // relative depth, after the first 120 ms of a long note
};

// A brass note of `length` seconds (plus its release): it starts dark, opens within ~30 ms,
// settles a little and, on long notes, gets a slow vibrato.
Wave BrassNote(double freq, double length, const BrassStyle& style);

// A struck bell or chime bar at freq: slightly inharmonic partials, the high ones dying first.
Wave BellNote(double freq, double seconds, double tau);

// A struck membrane at freq that sags in pitch just after the stroke, with a short mallet noise.
Wave DrumStroke(double freq, double seconds, double tau, Noise& noise, double mallet);

}  // namespace tumbra::sfx
