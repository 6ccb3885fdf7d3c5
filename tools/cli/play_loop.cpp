/*
 * Runs a computer-only game without a window and turns its result into report lines.
 * SetUpHeadlessProgram fills a fresh Game with start values, and UseHeadlessSettings then
 * overrides speed and display settings, so it belongs after other settings have been loaded.
 * PlayOn expects a game that has already started, since it ticks only while AppState is
 * kAppPlaying, and its GameOutcome is what OutcomeLine and ScoresLine print.
 */
#include "tools/cli/play_loop.h"

#include "ai/personality.h"
#include "app/game.h"
#include "app/game_loop.h"
#include "app/menus.h"
#include "app/startup.h"
#include "fx/debris.h"
#include "fx/ocean.h"
#include "fx/waves.h"
#include "map/names.h"
#include "rules/bookkeeping.h"
#include "rules/scores.h"
#include "rules/totals.h"

namespace tumbra::cli {

void SetUpHeadlessProgram(Game& g, const std::string& programFolder) {
  // Nothing is shown: no markers, explosions or sounds, so no waits either.
  g.ShowNothing();
  GameState& s = g.state;
  // An empty folder name stands for the current directory.
  SetPaths(g, programFolder.empty() ? "." : programFolder);
  s.MaxResolution = 3;
  ResetBalls(g);
  ResetWaves(g);
  SetOceanShades(g.gfx);
  SetPlayerDefaults(s);
  SetupNames(g.names);
  InitPersonalities(s);
  SetMapAndGameDefaults(s.Settings);
  InitWindowModel(g);
}

void UseHeadlessSettings(GameState& s) {
  s.Settings.AISpeed = 1;
  s.Settings.Sound = 2;
  s.Settings.Explosions = 0;
  s.Settings.Waves = 0;
  s.Settings.Flashing = 0;
}

GameOutcome PlayOn(Game& g, std::int32_t maxRounds, const RoundChanged& roundChanged) {
  GameState& s = g.state;
  GameOutcome outcome;
  outcome.rounds = s.TurnCounter;
  outcome.fault = CheckBookkeeping(g);
  if (!outcome.fault.empty()) return outcome;

  // Each seat takes at most four ticks a turn (the pass of a full map, the three phases).
  const std::int64_t tickCap = (static_cast<std::int64_t>(maxRounds) + 2) * kNumSlots * 8;
  std::int32_t lastRound = s.TurnCounter;
  for (std::int64_t tick = 0; s.AppState == kAppPlaying && s.TurnCounter < maxRounds; ++tick) {
    if (tick >= tickCap) {
      outcome.fault = "the game stopped moving in round " + std::to_string(s.TurnCounter);
      break;
    }
    GameTimerTick(g);
    outcome.fault = CheckBookkeeping(g);
    if (!outcome.fault.empty()) break;
    // A round takes many ticks, so comparing with the round of the tick before makes the callback
    // run once per change.
    if (s.TurnCounter != lastRound && roundChanged) {
      outcome.fileError = roundChanged(g);
      if (!outcome.fileError.empty()) break;
    }
    lastRound = s.TurnCounter;
  }
  // Set before the early return, so that a fault or file error also carries the round it happened
  // in.
  outcome.rounds = s.TurnCounter;
  if (!outcome.fault.empty() || !outcome.fileError.empty()) return outcome;
  // Leaving the loop while still in kAppPlaying means the round limit was reached: winner stays 0
  // and the game is a draw. In kAppWindowHolds there has to be a sole survivor, and a different
  // state is reported as a fault.
  if (s.AppState == kAppWindowHolds) {
    outcome.winner = SoleSurvivor(s);
    if (outcome.winner == 0) outcome.fault = "the game ended without a winner";
  } else if (s.AppState != kAppPlaying) {
    outcome.fault = "the game left play (state " + std::to_string(s.AppState) + ")";
  }
  if (!outcome.fault.empty()) return outcome;
  // The scores as the game-over window would show them, also for a draw at the round limit.
  CalculateScores(g);
  for (int p = 1; p <= kNumSlots; ++p) {
    outcome.score[p] = static_cast<std::int32_t>(g.stats.PlayerScore[p]);
    outcome.rank[p] = g.stats.PlayerRank[p];
  }
  return outcome;
}

std::string ScoresLine(int k, const GameOutcome& outcome) {
  std::string line = "scores " + std::to_string(k);
  for (int p = 1; p <= kNumSlots; ++p)
    line += " " + std::to_string(outcome.score[p]) + "/" + std::to_string(outcome.rank[p]);
  return line + "\n";
}

std::string LogLines(int k, const GameLog& log) {
  std::string lines;
  for (const LogEntry& e : log) lines += "log " + std::to_string(k) + " " + LogLine(e) + "\n";
  return lines;
}

std::string OutcomeLine(int k, std::uint64_t seed, const GameOutcome& outcome,
                        const std::string& winnerName) {
  const std::string head = "game " + std::to_string(k) + " seed " + std::to_string(seed);
  const std::string rounds = " rounds " + std::to_string(outcome.rounds);
  if (outcome.winner != 0)
    return head + " winner " + std::to_string(outcome.winner) + ' ' + winnerName + rounds + '\n';
  return head + " draw" + rounds + '\n';
}

}  // namespace tumbra::cli
