// The "Over the Game" page of the statistics window without its window: one line per active
// player through its countries, troops or score at the end of every round so far, with the
// axes' ranges and ticks. The Qt widget only draws what this says.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/colors.h"

namespace tumbra {

struct Game;

enum class ChartFigure { Countries, Troops, Score };

struct ChartFigureChoice {
  ChartFigure figure;
  const char* caption;
};
constexpr std::array<ChartFigureChoice, 3> kChartFigures = {{
    {ChartFigure::Countries, "Countries"},
    {ChartFigure::Troops, "Troops"},
    {ChartFigure::Score, "Score"},
}};

struct ChartPoint {
  std::int32_t round = 0;
  std::int64_t value = 0;
  friend bool operator==(const ChartPoint&, const ChartPoint&) = default;
};

struct ChartSeries {
  int slot = 0;
  std::string name;
  Rgb color;
  // Drawn under the line a little wider, so a light colour still shows on white paper.
  Rgb outline{48, 48, 48};
  std::vector<ChartPoint> points;  // oldest round first
};

struct ChartAxis {
  std::int64_t low = 0;
  std::int64_t high = 1;
  std::vector<std::int64_t> ticks;  // from low to high, each labelled
};

struct ChartModel {
  // False before the first round has ended: the page shows `note` instead of axes.
  bool hasData = false;
  std::string note = "The chart begins when the first round is over.";
  std::string title;  // the figure's caption
  std::string roundsCaption = "Round";
  Rgb paper = kWhite;
  Rgb ink = kBlack;
  Rgb gridLines{220, 220, 220};
  ChartAxis rounds;
  ChartAxis values;
  std::vector<ChartSeries> series;  // slot order
};

// Every player active now, with the rounds in which its slot was in the game (a score of -1
// marks a round it was not): the figures at the end of every round so far (round 1 is the
// first, as the game log counts them) and, once the game is won, those of the round it was won
// in, which never ends.
ChartModel ChartFor(const Game& g, ChartFigure figure);

// Tick values from 0 or `low` to a round `high` covering `top`, at most about `maxTicks` of
// them, spaced 1, 2 or 5 times a power of ten.
ChartAxis NiceAxis(std::int64_t low, std::int64_t top, int maxTicks);

}  // namespace tumbra
