#include "app/hi_score_window.h"

#include "app/game.h"

namespace tumbra {

HiScoreWindowModel OpenHiScoreWindow(const Game& g) {
  HiScoreWindowModel m;
  for (int k = 1; k <= kNumHiScores; ++k) {
    const HiScoreEntry& e = g.hiScores[k];
    HiScoreRow& row = m.rows[k];
    row.rank = std::to_string(k) + ".";
    row.name = e.HiScoreName;
    row.score = std::to_string(e.HiScoreValue);
    // A built-in entry has no colour; a colour outside the table reads as none.
    const bool coloured = e.HiScoreColor >= 1 && e.HiScoreColor <= kNumColors;
    row.nameBack = coloured ? g.state.ColorTable[e.HiScoreColor].fill : kWindowBackground;
    row.nameFore = coloured ? g.state.ColorTable[e.HiScoreColor].text : kBlack;
    if (k == 1) {
      row.pointSize = 12;
      row.height = 25;
    }
  }
  return m;
}

}  // namespace tumbra
