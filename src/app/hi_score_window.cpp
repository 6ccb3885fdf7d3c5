#include "app/hi_score_window.h"

#include "app/game.h"
#include "app/label_colors.h"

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
    const LabelColors colours = ColorIndexColors(g.state, e.HiScoreColor);
    row.nameBack = colours.back;
    row.nameFore = colours.fore;
    if (k == 1) {
      row.pointSize = 12;
      row.height = 25;
    }
  }
  return m;
}

}  // namespace tumbra
