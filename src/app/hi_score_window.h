// The "Hi Scores" window without its window: the map's ten best winning scores, best first, each
// name on its player's colour.
#pragma once

#include <array>
#include <string>

#include "base/colors.h"
#include "rules/hi_scores.h"

namespace tumbra {

struct Game;

struct HiScoreRow {
  std::string rank;  // "1." .. "10."
  std::string name;
  std::string score;
  Rgb nameBack;
  Rgb nameFore;
  // The best score stands out: a larger font and a taller row.
  double pointSize = 8.25;
  int height = 17;
};

struct HiScoreWindowModel {
  std::string caption = "Hi Scores";
  std::array<std::string, 3> headers = {"Rank", "Name", "Score"};
  std::string okCaption = "OK";
  std::array<HiScoreRow, kNumHiScores + 1> rows;  // 1..10
};

HiScoreWindowModel OpenHiScoreWindow(const Game& g);

}  // namespace tumbra
