/*
 * Builds the statistics window's grids as plain cells of text and colours. Opening the window
 * calculates the scores, then makes each grid in two passes: the first lays out headers, names and
 * blank rows, the second fills in the active players' figures. Row 0 and column 0 are headers, so
 * a slot's number is also its row and, where players are columns, its column.
 */
#include "app/statistics_window.h"

#include <cmath>
#include <utility>

#include "app/game.h"
#include "app/label_colors.h"
#include "rules/scores.h"

namespace tumbra {

namespace {

struct GridShape {
  const char* name;
  const char* caption;
  bool rightColumn;
  bool playerByPlayer;  // columns 1..6 are players, not figures
};

// Indexed by the value of StatGrid, so the entries must stay in the order of that enum.
constexpr std::array<GridShape, kNumStatGrids> kShapes = {{
    {"FGattacked", "Countries Attacked", false, true},
    {"FGovertaken", "Countries Overtaken", false, true},
    {"FGkilled", "Troops Killed", false, true},
    {"FGdefeated", "HQs Defeated", true, true},
    {"FGtotals", "Totals", true, false},
    {"FGrankings", "Rankings", true, false},
}};

bool Active(const GameState& s, int slot) { return s.Players[slot].PlayerKind >= 1; }

// A figure as the grids show it: nothing for 0.
std::string Figure(std::int64_t value) { return value == 0 ? std::string() : std::to_string(value); }

// Values other than 1 and -1 leave the cell empty.
std::string DefeatMark(std::int16_t value) {
  if (value == 1) return "X";
  if (value == -1) return "R";
  return {};
}

// The figures of row `slot` in columns 1.. of one grid; the headers and blank cells are set
// elsewhere.
void FillFigures(StatGrid which, const Statistics& st, const GameState& s, int slot,
                 StatGridModel& grid) {
  // Writes only the text, so the colours laid out by MakeGrid stay.
  auto set = [&](int col, std::string text) { grid.At(slot, col).text = std::move(text); };
  switch (which) {
    case StatGrid::Attacked:
    case StatGrid::Overtaken:
    case StatGrid::Killed: {
      // A reference to the chosen table, so nothing is copied. Its first index is the row's
      // player, its second the column's.
      const PlayerPairTable<std::int32_t>& table = which == StatGrid::Attacked  ? st.StatAttacked
                                                   : which == StatGrid::Overtaken ? st.StatOvertaken
                                                                                  : st.StatKilled;
      // A player's own column and those of empty slots are skipped and stay blank.
      for (int v = 1; v <= kNumSlots; ++v)
        if (v != slot && Active(s, v)) set(v, Figure(table[slot][v]));
      break;
    }
    case StatGrid::Defeated:
      for (int v = 1; v <= kNumSlots; ++v)
        if (v != slot && Active(s, v)) set(v, DefeatMark(st.StatDefeated[slot][v]));
      break;
    case StatGrid::Totals:
      set(1, Figure(st.StatCountries[slot]));
      set(2, Figure(st.StatTroops[slot]));
      break;
    case StatGrid::Rankings: {
      const float score = st.PlayerScore[slot];
      const std::int16_t rank = st.PlayerRank[slot];
      // A score of 0 or less leaves its cell blank and nothing bold, even at rank 1; the rank
      // itself is still written. A score of 12.5 shows as 13.
      if (score > 0) {
        set(1, std::to_string(std::lround(score)));
        const bool first = rank == 1;
        grid.At(slot, 1).bold = first;
        grid.At(slot, 2).bold = first;
      }
      set(2, std::to_string(rank));
      break;
    }
    case StatGrid::kCount:
      break;
  }
}

StatGridModel MakeGrid(StatGrid which, const Game& g, Rgb windowBack) {
  const GridShape& shape = kShapes[static_cast<std::size_t>(which)];
  const GameState& s = g.state;
  StatGridModel grid;
  grid.name = shape.name;
  grid.caption = shape.caption;
  grid.rightColumn = shape.rightColumn;
  grid.rows = kNumSlots + 1;
  // Six slots give 7 x 7 cells where players are columns, and 7 x 3 for the grids with two
  // figures.
  grid.cols = shape.playerByPlayer ? kNumSlots + 1 : 3;
  grid.cells.resize(static_cast<std::size_t>(grid.rows * grid.cols));

  StatCell header;
  header.back = windowBack;
  // Row 0 and column 0 start as blank cells in the window's colour; the captions and player names
  // are put in afterwards.
  for (int c = 0; c < grid.cols; ++c) grid.At(0, c) = header;
  for (int r = 0; r < grid.rows; ++r) grid.At(r, 0) = header;
  if (which == StatGrid::Totals) {
    grid.At(0, 1).text = "Countries";
    grid.At(0, 2).text = "Troops";
  } else if (which == StatGrid::Rankings) {
    grid.At(0, 1).text = "Score";
    grid.At(0, 2).text = "Rank";
  }

  for (int slot = 1; slot <= kNumSlots; ++slot) {
    const Player& p = s.Players[slot];
    if (!Active(s, slot)) {
      // An empty slot leaves its row, and its column where players are columns, blank.
      for (int c = 0; c < grid.cols; ++c) grid.At(slot, c) = header;
      // Clearing this column cannot undo an active player's name or colours, since those lie in
      // column 0 and in that player's own column.
      if (shape.playerByPlayer)
        for (int r = 0; r < grid.rows; ++r) grid.At(r, slot) = header;
      continue;
    }
    const LabelColors colour = PlayerColors(s, slot);
    StatCell& name = grid.At(slot, 0);
    name.text = p.PlayerName;
    name.back = colour.back;
    name.fore = colour.fore;
    if (shape.playerByPlayer) {
      // The column header gets no text; its colour alone tells which player it stands for.
      grid.At(0, slot).back = colour.back;
      // The diagonal would pair a player with itself, so it takes the window's colour and
      // FillFigures leaves it empty.
      grid.At(slot, slot).back = windowBack;
    }
  }

  for (int slot = 1; slot <= kNumSlots; ++slot) {
    if (!Active(s, slot)) continue;
    FillFigures(which, g.stats, s, slot, grid);
    // Only a count below 0 changes the colour; a player with exactly 0 keeps the normal one.
    // Starting at column 1 leaves the name in the player's own colours.
    if (s.Players[slot].PlayerCountries < 0)
      for (int c = 1; c < grid.cols; ++c) grid.At(slot, c).fore = kStatOutFigures;
  }
  return grid;
}

}  // namespace

StatisticsWindowModel OpenStatisticsWindow(Game& g) {
  // Must come before the grids are made: the rankings read PlayerScore and PlayerRank from
  // g.stats.
  CalculateScores(g);
  StatisticsWindowModel m;
  for (std::size_t i = 0; i < kNumStatGrids; ++i)
    m.grids[i] = MakeGrid(static_cast<StatGrid>(i), g, m.back);
  return m;
}

}  // namespace tumbra
