#include "rules/game_state.h"

namespace tumbra {

void SetPlayerDefaults(GameState& state) {
  static constexpr std::array<std::int16_t, kNumSlots + 1> kColors = {0, 1, 3, 5, 9, 7, 4};
  for (int slot = 1; slot <= kNumSlots; ++slot) {
    Player& p = state.Players[slot];
    p.PlayerColor = kColors[slot];
    p.PlayerKind = slot == 1 ? kKindHuman : kKindComputer;
    p.PlayerName = "Player " + std::to_string(slot);
  }
  state.ColorTable = DefaultColorTable();
  GameSettings& s = state.Settings;
  s.Explosions = s.Waves = s.Flashing = s.Prompt = 1;
  s.UnoccupiedColor = 6;
}

void SetMapAndGameDefaults(GameSettings& s) {
  s.CountrySize = 90;
  s.CountryProportions = 40;
  s.CountryShapes = 60;
  s.MinLakeSize = 10;
  s.LandPct = 70;
  s.Islands = 2;
  s.Resolution = 2;
  s.InitTroopPl = 3;
  s.InitTroopCt = 2;
  s.BonusTroops = 3;
  s.Ships = 3;
  s.Ports = 2;
  s.Conquer = 2;
  s.Events = 2;
  s.FirstTurn = 1;
  s.HQSelect = 1;
}

}  // namespace tumbra
