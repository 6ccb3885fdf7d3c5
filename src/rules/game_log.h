// What happened in a game, line by line: random events, conquests, fallen HQs, resignations and
// the winner, each with the round it happened in and the player it concerns.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tumbra {

struct GameCore;

enum class LogKind { Event, Conquest, HQFalls, Resignation, Winner };

struct LogEntry {
  std::int32_t round = 0;  // TurnCounter when it happened
  int player = 0;          // the slot it concerns, 1..6
  LogKind kind = LogKind::Event;
  std::string text;        // a sentence, Windows-1252 like every name in it
};

using GameLog = std::vector<LogEntry>;

// Adds a line for `player` in the current round.
void AddToLog(GameCore& g, LogKind kind, int player, const std::string& text);

// "round R: TEXT" with R the rounds completed before the entry, the way the command line shows
// an entry.
std::string LogLine(const LogEntry& entry);

}  // namespace tumbra
