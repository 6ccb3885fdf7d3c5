// The "Game Statistics" window without its window: six grids of who did what to whom, the
// totals and the rankings, read once when the window opens. Every text, colour and bold face a
// cell shows is decided here; the Qt window only paints the cells.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "base/colors.h"

namespace tumbra {

struct Game;

// The grids in the order they stand: three in the left column, three in the right.
enum class StatGrid { Attacked, Overtaken, Killed, Defeated, Totals, Rankings, kCount };
constexpr std::size_t kNumStatGrids = static_cast<std::size_t>(StatGrid::kCount);

// The grid's paper and the gray of a fallen player's figures.
constexpr Rgb kStatCellBack = kWhite;
constexpr Rgb kStatOutFigures{128, 128, 128};

struct StatCell {
  std::string text;
  Rgb back = kStatCellBack;
  Rgb fore = kBlack;
  bool bold = false;
};

// Row 0 and column 0 are the headers; rows 1..6 are the player slots, and so are columns 1..6
// of the player-by-player grids.
struct StatGridModel {
  std::string name;     // FGattacked ...
  std::string caption;  // the frame's caption
  bool rightColumn = false;
  int rows = 0;
  int cols = 0;
  std::vector<StatCell> cells;  // row by row

  StatCell& At(int row, int col) { return cells[static_cast<std::size_t>(row * cols + col)]; }
  const StatCell& At(int row, int col) const {
    return cells[static_cast<std::size_t>(row * cols + col)];
  }
};

struct StatisticsWindowModel {
  std::string caption = "Game Statistics";
  std::string okCaption = "OK";
  std::string tablesPage = "Tables";
  std::string chartPage = "Over the Game";
  Rgb back = kWindowBackground;
  std::array<StatGridModel, kNumStatGrids> grids;

  StatGridModel& Grid(StatGrid g) { return grids[static_cast<std::size_t>(g)]; }
  const StatGridModel& Grid(StatGrid g) const { return grids[static_cast<std::size_t>(g)]; }
};

// Scores the game as it stands (CalculateScores) and fills the grids from the statistics and
// the player table.
StatisticsWindowModel OpenStatisticsWindow(Game& g);

}  // namespace tumbra
