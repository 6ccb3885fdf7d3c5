#include "app/game_log_window.h"

#include <cstdint>
#include <string>

#include "app/game.h"
#include "app/label_colors.h"
#include "rules/game_log.h"

namespace tumbra {

namespace {

// The log keeps the rounds completed before an entry; a player counts the round it happened in,
// the first being round 1, as the chart of the statistics window does.
std::string RowText(const LogEntry& e) {
  return "round " + std::to_string(static_cast<std::int64_t>(e.round) + 1) + ": " + e.text;
}

}  // namespace

std::vector<GameLogRow> GameLogRows(const Game& g, std::size_t from) {
  std::vector<GameLogRow> rows;
  for (std::size_t i = from; i < g.log.size(); ++i) {
    const LogEntry& e = g.log[i];
    // The colour the player has now; a slot out of range reads in the window's own colours.
    const LabelColors c = PlayerColors(g.state, e.player);
    const bool bold = e.kind == LogKind::HQFalls || e.kind == LogKind::Winner;
    rows.push_back({RowText(e), c.back, c.fore, bold});
  }
  return rows;
}

GameLogWindowModel OpenGameLogWindow(const Game& g) {
  GameLogWindowModel m;
  m.rows = GameLogRows(g);
  return m;
}

}  // namespace tumbra
