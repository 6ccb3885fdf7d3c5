#include "app/player_actions.h"

#include "rules/action_steps.h"
#include "app/game.h"

namespace tumbra {

void DoAction(Game& g, std::int32_t country, std::int16_t& player, std::int16_t& phase) {
  if (country >= 999 || country < 1 || country > g.map->NumberOfCountries()) return;
  if (player < 1 || player > kNumSlots) return;
  const std::int32_t held = g.state.Players[player].PlayerCountries;
  // A player who is out has no turn to act in.
  if (held < 0) return;
  if (held == 0) {
    ChooseHQ(g, country, player, phase);
    return;
  }
  switch (phase) {
    case 1:
      Reinforce(g, country, player, phase);
      break;
    case 2:
      TakeOneAction(g, country, player, phase);
      break;
    case 3:
      ChooseMoveSource(g, country, player, phase);
      break;
    case 4:
      MoveTroopsTo(g, country, player, phase);
      break;
    default:
      break;
  }
}

std::int32_t PackTroopMove(std::int32_t troops, std::int32_t source, std::int32_t destination) {
  return troops * 1000000 + source * 1000 + destination;
}

}  // namespace tumbra
