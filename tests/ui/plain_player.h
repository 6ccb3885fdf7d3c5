// A plain human player for window tests: it reads the map as a player sees it and makes its
// choices with real clicks on the main window, and checks that the window agrees with the map.
#pragma once

#include <QString>
#include <utility>
#include <vector>

#include "rules/action_reach.h"
#include "rules/strength.h"
#include "window_fixture.h"

namespace tumbra::testing {

class PlainPlayerFixture : public WindowFixture {
 protected:
  const Map& map() const { return *game.map; }
  int N() const { return map().NumberOfCountries(); }

  void ClickCountry(int c) {
    for (int y = 1; y <= map().Ysize(); ++y)
      for (int x = 1; x <= map().Xsize(); ++x)
        if (map().Cell(x, y) == c) return ClickCell(x, y);
    FAIL() << "no cell of country " << c;
  }

  // True when a land neighbour of c belongs to another player.
  bool AtTheFront(int c, int player) const {
    for (int k = 1; k <= Map::MaxNeighbors; ++k) {
      const std::int32_t n = map().Neighbors(c, k);
      if (n < 1 || n > Map::kLastLandValue) break;
      if (map().Owner(n) != 0 && map().Owner(n) != player) return true;
    }
    return false;
  }

  // The fullest of `player`'s countries that can still grow, at the front when it has one.
  int Fullest(int player, bool front) const {
    int best = 0;
    for (int c = 1; c <= N(); ++c)
      if (map().Owner(c) == player && map().TroopCount(c) < 999 &&
          (!front || AtTheFront(c, player)) &&
          (best == 0 || map().TroopCount(c) > map().TroopCount(best)))
        best = c;
    return best;
  }

  // A move of everything from the fullest country behind the front into a neighbour at it.
  std::pair<int, int> MoveToTheFront(int player) const {
    for (int source = 1; source <= N(); ++source) {
      if (map().Owner(source) != player || map().TroopCount(source) < 2 || AtTheFront(source, player))
        continue;
      for (int k = 1; k <= Map::MaxNeighbors; ++k) {
        const std::int32_t n = map().Neighbors(source, k);
        if (n < 1 || n > Map::kLastLandValue) break;
        if (map().Owner(n) == player && AtTheFront(n, player) && map().TroopCount(n) < 999)
          return {source, n};
      }
    }
    return {0, 0};
  }

  // An enemy country the player can beat (an HQ first), else a neutral one within reach.
  int Target(int player) {
    int beatable = 0, annexable = 0;
    for (int c = 1; c <= N(); ++c) {
      const int owner = map().Owner(c);
      if (owner == player) continue;
      if (owner == 0) {
        if (annexable == 0 && CanAnnex(map(), c, player)) annexable = c;
        continue;
      }
      StrengthCalculation(game, player, c);
      const StrengthResults& r = game.state.Strength;
      if (r.AttackStrength > 0 && r.AttackStrength > r.DefendStrength &&
          (beatable == 0 || (map().CountryType(c) & 2)))
        beatable = c;
    }
    return beatable != 0 ? beatable : annexable;
  }

  // What the window shows must be what the map holds: every player's totals, and the
  // commentary of a human at this computer whose turn it is.
  void ExpectScreenMatchesMap() {
    std::vector<int> countries(7, 0), troops(7, 0);
    for (int c = 1; c <= N(); ++c) {
      const int o = map().Owner(c);
      if (o >= 1 && o <= 6 && game.state.Players[o].PlayerCountries >= 0) {
        ++countries[o];
        troops[o] += map().TroopCount(c);
      }
    }
    for (int p = 1; p <= kNumSlots; ++p) {
      if (game.state.Players[p].PlayerKind == kKindInactive) continue;
      if (game.state.Players[p].PlayerCountries < 0) {
        EXPECT_FALSE(window.Panels().Name(p)->isEnabled());
        continue;
      }
      const QString shown = QString::number(countries[p]) + " : " + QString::number(troops[p]);
      EXPECT_EQ(window.Panels().Total(p)->text(), shown) << "player " << p;
    }
    const int t = game.state.Turn;
    if (t >= 1 && t <= kNumSlots && game.state.Players[t].PlayerKind == kKindHuman &&
        game.state.Players[t].PlayerCountries >= 0 &&
        game.state.AppState == kAppPlaying) {
      const QString name = QString::fromStdString(game.state.Players[t].PlayerName);
      EXPECT_TRUE(Text(ControlId::Commentary).startsWith(" " + name + ":"))
          << Text(ControlId::Commentary).toStdString();
    }
  }

  // One click of the human whose turn it is, as a plain player makes it: the strongest free
  // country for an HQ, reinforcements at the front, the best attack or an annexation, and a
  // move of everything from behind the front.
  void PlayOneStep() {
    const GameState& s = game.state;
    const int p = s.Turn;
    if (s.Players[p].PlayerCountries == 0) {
      int best = 0;
      for (int c = 1; c <= N(); ++c)
        if (map().Owner(c) == 0 && (best == 0 || map().TroopCount(c) > map().TroopCount(best)))
          best = c;
      ClickCountry(best);
    } else if (s.Phase == 1) {
      const int front = Fullest(p, true);
      ClickCountry(front != 0 ? front : Fullest(p, false));
    } else if (s.Phase == 2) {
      const int target = Target(p);
      if (target != 0)
        ClickCountry(target);
      else
        Press(ControlId::PassTurnBut);
    } else if (s.Phase == 3) {
      const auto [source, destination] = MoveToTheFront(p);
      if (source == 0) {
        Press(ControlId::PassTurnBut);
      } else {
        ClickCountry(source);
        // Everything goes; the box offers all of the source's troops already.
        Press(ControlId::TroopMoveAll);
        ClickCountry(destination);
      }
    } else {
      Press(ControlId::PassTurnBut);
    }
  }
};

}  // namespace tumbra::testing
