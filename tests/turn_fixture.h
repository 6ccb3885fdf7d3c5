// A started program whose map is a small text map with its neighbours built, and helpers
// that stand in for the actions of a turn where a test needs owners and HQs.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/game.h"
#include "app/game_loop.h"
#include "rules/game_start.h"
#include "rules/totals.h"
#include "game_fixture.h"
#include "map_text.h"

namespace tumbra::testing {

class TurnFixture : public GameFixture {
 protected:
  // Nine countries; 3, 6 and 9 lie across the lake from 2, 5 and 8.
  static std::vector<std::string> World() {
    return {"1122a33",
            "1122a33",
            "4455a66",
            "4455a66",
            "7788a99"};
  }

  void SetUp() override {
    ASSERT_TRUE(Start());
    UseMap(World());
  }

  void UseMap(const std::vector<std::string>& rows) {
    *game.map = maptext::MapFromText(rows);
    ASSERT_TRUE(game.map->BuildNeighbors());
  }

  // Slots 1..6 get these kinds; the rest of the table as a new game leaves it.
  void Kinds(const std::vector<std::int16_t>& kinds) {
    int slot = 1;
    for (std::int16_t k : kinds) game.state.Players[slot++].PlayerKind = k;
    game.state.NumActivePlayers = 0;
    for (int s = 1; s <= kNumSlots; ++s)
      if (game.state.Players[s].PlayerKind > 0) ++game.state.NumActivePlayers;
  }

  // Owner, colour and troops of a country as a capture would leave them.
  void Give(int country, int player, std::int32_t troops) {
    game.map->Owner(country) = static_cast<std::int16_t>(player);
    game.map->CountryColor(country) = game.state.Players[player].PlayerColor;
    game.map->TroopCount(country) = troops;
  }

  void GiveHQ(int country, int player) {
    Give(country, player, game.map->TroopCount(country));
    game.map->SetCountryType(country, game.map->CountryType(country) | 2);
    CalculateTotals(game);
  }

  // A game under way on World(), past the title screen: the slots of the given kinds, one
  // placement country each, slot 1 to move and the listed (country, player) HQs taken.
  void StartOnWorld(std::initializer_list<std::int16_t> kinds,
                    std::initializer_list<std::pair<int, int>> hqs) {
    GameTimerTick(game);  // the title screen, which brings a map of its own
    UseMap(World());
    Kinds(kinds);
    game.state.Settings.InitTroopPl = 1;
    StartGame(game);
    game.state.Turn = 1;
    for (const auto& [country, player] : hqs) GiveHQ(country, player);
  }
};

}  // namespace tumbra::testing
