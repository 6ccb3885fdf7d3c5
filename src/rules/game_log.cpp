/*
 * Appends entries stamped with the current TurnCounter to the game's log, and turns an entry into
 * display text.
 */
#include "rules/game_log.h"

#include "rules/game_core.h"

namespace tumbra {

void AddToLog(GameCore& g, LogKind kind, int player, const std::string& text) {
  g.log.push_back({g.state.TurnCounter, player, kind, text});
}

std::string LogLine(const LogEntry& entry) {
  return "round " + std::to_string(entry.round) + ": " + entry.text;
}

}  // namespace tumbra
