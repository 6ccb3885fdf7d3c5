#include "app/game_log_window.h"

#include "app/game.h"
#include "app/label_colors.h"
#include "rules/game_log.h"

namespace tumbra {

std::vector<GameLogRow> GameLogRows(const Game& g, std::size_t from) {
  std::vector<GameLogRow> rows;
  for (std::size_t i = from; i < g.log.size(); ++i) {
    const LogEntry& e = g.log[i];
    // The colour the player has now; a slot out of range reads in the window's own colours.
    const LabelColors c = PlayerColors(g.state, e.player);
    const bool bold = e.kind == LogKind::HQFalls || e.kind == LogKind::Winner;
    rows.push_back({LogLine(e), c.back, c.fore, bold});
  }
  return rows;
}

GameLogWindowModel OpenGameLogWindow(const Game& g) {
  GameLogWindowModel m;
  m.rows = GameLogRows(g);
  return m;
}

}  // namespace tumbra
