// Whether a move may be made now: by the player whose turn it is, in the current phase, by the
// rules of that phase. A refusal carries the line a human is shown; a move that is simply not
// for now (a second click in a phase already done, a country off the map) is ignored.
#pragma once

#include <string>

namespace tumbra {

struct GameCore;
struct Move;

struct MoveVerdict {
  enum Kind { Legal, Ignored, Refused };
  Kind kind = Ignored;
  std::string reason;  // for Refused: what the Oopsie line says

  bool legal() const { return kind == Legal; }
};

inline constexpr const char* kMaxedOut =
    "This country is already maxed out.  The maximum allowable population of any country is 999.";

// Changes nothing but the strength results: an attack's check computes them, and its apply
// uses them.
MoveVerdict CheckMove(GameCore& g, const Move& move);

}  // namespace tumbra
