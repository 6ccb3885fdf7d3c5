// The colours a label takes for a player or for a colour of the table. A number that is no
// slot or no colour gets the window's own colours instead of reading outside the tables.
#pragma once

#include "base/colors.h"

namespace tumbra {

struct GameState;

struct LabelColors {
  Rgb back = kWindowBackground;
  Rgb fore = kBlack;
};

LabelColors ColorIndexColors(const GameState& s, int colour);
LabelColors PlayerColors(const GameState& s, int slot);
// The same label greyed, as a control that cannot be used: the text halfway to the paper, so it
// fades on any colour, a dark one or a light one, and still reads.
LabelColors Greyed(const LabelColors& colors);

}  // namespace tumbra
