#include "app/statistics_chart.h"

#include <algorithm>
#include <cmath>

#include "app/game.h"
#include "app/label_colors.h"
#include "rules/scores.h"
#include "rules/totals.h"

namespace tumbra {

namespace {

std::int64_t ValueOf(const RoundFigures& r, int slot, ChartFigure figure) {
  switch (figure) {
    case ChartFigure::Countries: return r.Countries[static_cast<std::size_t>(slot)];
    case ChartFigure::Troops: return r.Troops[static_cast<std::size_t>(slot)];
    case ChartFigure::Score: return std::lround(r.Score[static_cast<std::size_t>(slot)]);
  }
  return 0;
}

const char* CaptionOf(ChartFigure figure) {
  for (const ChartFigureChoice& c : kChartFigures)
    if (c.figure == figure) return c.caption;
  return "";
}

std::vector<RoundFigures> ChartRounds(const Game& g) {
  std::vector<RoundFigures> rounds = g.stats.History;
  // A game is won during a round that never ends: its figures are the game as it stands.
  if (SoleSurvivor(g.state) == 0) return rounds;
  const ScoreSheet now = ComputeScores(g.state, g.stats, *g.map);
  rounds.push_back({g.state.TurnCounter + 1, now.countries, now.troops, now.score});
  return rounds;
}

}  // namespace

ChartAxis NiceAxis(std::int64_t low, std::int64_t top, int maxTicks) {
  ChartAxis axis;
  axis.low = low;
  top = std::max(top, low + 1);
  const std::int64_t span = top - low;
  std::int64_t step = 1;
  for (std::int64_t power = 1;; power *= 10) {
    const std::int64_t factors[] = {1, 2, 5};
    bool found = false;
    for (const std::int64_t f : factors) {
      step = f * power;
      if (span / step + (span % step ? 1 : 0) <= maxTicks) {
        found = true;
        break;
      }
    }
    if (found) break;
  }
  // Ticks on the multiples of the step; the axis ends on the first one at or past `top`.
  const std::int64_t first = (low + step - 1) / step * step;
  axis.high = (top + step - 1) / step * step;
  for (std::int64_t t = first; t <= axis.high; t += step) axis.ticks.push_back(t);
  return axis;
}

ChartModel ChartFor(const Game& g, ChartFigure figure) {
  ChartModel m;
  m.title = CaptionOf(figure);
  const std::vector<RoundFigures> history = ChartRounds(g);
  m.hasData = !history.empty();
  if (!m.hasData) return m;

  const GameState& s = g.state;
  std::int64_t top = 0;
  for (int slot = 1; slot <= kNumSlots; ++slot) {
    const Player& p = s.Players[slot];
    if (p.PlayerKind < 1) continue;
    ChartSeries line;
    line.slot = slot;
    line.name = p.PlayerName;
    line.color = PlayerColors(s, slot).back;
    for (const RoundFigures& r : history) {
      // A score of -1: the slot sat that round out, so it has nothing to show.
      if (r.Score[static_cast<std::size_t>(slot)] < 0) continue;
      const std::int64_t value = ValueOf(r, slot, figure);
      line.points.push_back({r.Round, value});
      top = std::max(top, value);
    }
    m.series.push_back(std::move(line));
  }
  m.rounds = NiceAxis(history.front().Round, history.back().Round, 10);
  m.values = NiceAxis(0, top, 6);
  return m;
}

}  // namespace tumbra
