// A computer player's world: the eight-country lake map of the combat tests, a private program
// folder for Custom files, and a desktop whose event pump moves the debris on, so waits for
// markers and explosions end as they do in the window.
#pragma once

#include <string>

#include "rules/ai_state.h"
#include "ai/personality.h"
#include "ai/scores.h"
#include "combat_fixture.h"
#include "fx/debris_frame.h"
#include "storage_test_support.h"

namespace tumbra::testing {

class AIFixture : public CombatFixture {
 protected:
  TempFolder folder;

  void SetUp() override {
    CombatFixture::SetUp();
    game.state.ProgramFolder = folder.Root().string() + "/";
    game.state.Settings.AISpeed = 1;
    for (int p = 1; p <= kNumSlots; ++p) {
      game.state.Players[p].PlayerPersonality = kStonewall;
      for (int v = 1; v <= kNumSlots; ++v) game.state.PairFactor[p][v] = 1;
    }
    platform.onDoEvents = [this] { AnimateFrame(game); };
  }

  // The game loop asks a player for a decision in its own turn and the phase at hand, with the
  // step not yet taken.
  void AtTurn(int player, int phase) {
    game.state.Flags = TurnFlags{};
    game.state.Turn = static_cast<std::int16_t>(player);
    game.state.Phase = static_cast<std::int16_t>(phase);
  }

  void Personality(int player, int personality) {
    game.state.Players[player].PlayerPersonality = static_cast<std::int16_t>(personality);
  }
  float Score(int country) const { return ScoreOf(game, country); }
  std::int32_t Troops(int country) { return map().TroopCount(country); }
  int SoundsNamed(const std::string& stem) const {
    int n = 0;
    for (const std::string& s : platform.soundsPlayed)
      n += s.substr(s.find_last_of("/\\") + 1).rfind(stem, 0) == 0;
    return n;
  }
};

}  // namespace tumbra::testing
