// A game on a small text map where each test sets owners, troops and ports in one table, with
// the players' totals made to match, so every rule is tried on a position one can see.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "base/random.h"
#include "rules/strength.h"
#include "effects_fixture.h"

namespace tumbra::testing {

// One country's holding: owner 0 is neutral; type bit 1 port, bit 2 HQ.
struct Holding {
  int country;
  int owner;
  std::int32_t troops;
  std::int16_t type = 0;
};

constexpr std::int16_t kPort = 1;
constexpr std::int16_t kHQ = 2;

class CombatFixture : public EffectsFixture {
 protected:
  // 1, 2, 4, 5, 6 and 7 lie on lake a; 3 and 8 do not.
  //   1 touches 2 4      2 touches 1 3      3 touches 2 5      4 touches 1 6
  //   5 touches 3 8      6 touches 4 7      7 touches 6 8      8 touches 5 7
  static std::vector<std::string> LakeMap() {
    return {"11122233", "11122233", "44aaaa55", "44aaaa55", "66677788", "66677788"};
  }

  void SetUp() override {
    EffectsFixture::SetUp();
    UseWorld(LakeMap());
    for (int p = 1; p <= kNumSlots; ++p) {
      Player& player = game.state.Players[p];
      player.PlayerKind = p <= 3 ? kKindComputer : kKindInactive;
      player.PlayerColor = static_cast<std::int16_t>(p);
      player.PlayerCountries = p <= 3 ? 0 : -1;
    }
    game.state.Settings.UnoccupiedColor = 11;
  }

  void UseWorld(const std::vector<std::string>& rows) {
    UseMap(rows);
    game.map->BuildNeighbors();
    Random digits(3);
    game.map->PlaceDigits(digits);
    for (int c = 1; c <= map().NumberOfCountries(); ++c) map().CountryColor(c) = 11;
  }

  // Sets the listed countries; the players' totals then follow the whole map.
  void Hold(std::initializer_list<Holding> holdings) { Hold(std::vector<Holding>(holdings)); }
  void Hold(const std::vector<Holding>& holdings) {
    for (const Holding& h : holdings) {
      map().Owner(h.country) = static_cast<std::int16_t>(h.owner);
      map().TroopCount(h.country) = h.troops;
      map().SetCountryType(h.country, h.type);
      map().CountryColor(h.country) = h.owner == 0 ? 11 : game.state.Players[h.owner].PlayerColor;
    }
    for (int p = 1; p <= 3; ++p) {
      game.state.Players[p].PlayerCountries = 0;
      game.state.Players[p].PlayerTroops = 0;
    }
    for (int c = 1; c <= map().NumberOfCountries(); ++c) {
      const int o = map().Owner(c);
      if (o < 1) continue;
      game.state.Players[o].PlayerCountries += 1;
      game.state.Players[o].PlayerTroops += map().TroopCount(c);
    }
  }

  void SetStrength(std::int32_t attack, std::int32_t defend) {
    game.state.Strength = {};
    game.state.Strength.AttackStrength = attack;
    game.state.Strength.DefendStrength = defend;
  }

  Map& map() { return *game.map; }
  const Player& player(int p) const { return game.state.Players[p]; }
  bool HasPort(int c) { return (map().CountryType(c) & kPort) != 0; }
  // The last sound's name without folder and variant, e.g. "lgexp".
  std::string LastSoundStem() const {
    if (platform.soundsPlayed.empty()) return "";
    std::string s = platform.soundsPlayed.back();
    s = s.substr(s.find_last_of("/\\") + 1);
    return s.substr(0, s.find_first_of("0123456789."));
  }
};

}  // namespace tumbra::testing
