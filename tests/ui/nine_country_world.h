// A small world for games played through the real window: nine countries in three rows of
// three over the whole map, numbered row by row, and a lake inside the middle one:
//   1 2 3
//   4 5 6
//   7 8 9
#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <algorithm>
#include <string>

#include "app/game.h"
#include "map/map.h"

namespace tumbra::testing {

// Ana and Bo, humans at this computer, choose their HQs and get 3 troops a turn; the other
// slots are empty.
constexpr const char* kTwoHumansSettings =
    "InitTroopPl=1\r\nBonusTroops=3\r\nHQSelect=1\r\n1stTurn=1\r\nEvents=1\r\nSound=2\r\n"
    "Player1=Ana,1,1,1\r\nPlayer2=Bo,3,1,1\r\nPlayer3=Cy,5,0,1\r\nPlayer4=Di,9,0,1\r\n"
    "Player5=Ed,7,0,1\r\nPlayer6=Fa,4,0,1\r\n";

// Builds the world on the game's map; returns the middle cell of the lake.
inline QPoint MakeNineCountryWorld(Game& game) {
  Map& m = *game.map;
  const int w = m.Xsize(), h = m.Ysize();
  EXPECT_TRUE(m.RedimensionStuff(9, 1002));
  for (int y = 1; y <= h; ++y) {
    for (int x = 1; x <= w; ++x) {
      const int col = std::min(2, (x - 1) * 3 / w), row = std::min(2, (y - 1) * 3 / h);
      m.SetCell(x, y, row * 3 + col + 1);
    }
  }
  const QPoint lake(w / 2, h / 2);
  for (int y = lake.y() - 2; y <= lake.y() + 2; ++y)
    for (int x = lake.x() - 2; x <= lake.x() + 2; ++x) m.SetCell(x, y, 1001);
  EXPECT_TRUE(m.AllocateWaterNames());
  m.WaterName(1) = "Still Mere";
  for (int c = 1; c <= 9; ++c) m.CountryName(c) = "Land " + std::to_string(c);
  EXPECT_TRUE(m.BuildNeighbors());
  m.PlaceDigits(game.rng);
  m.BuildVariation(game.rng);
  return lake;
}

// A cell of each country well inside it.
inline QPoint NineCountryCell(const Game& game, int country) {
  const Map& m = *game.map;
  const int col = (country - 1) % 3, row = (country - 1) / 3;
  return {col * m.Xsize() / 3 + 3, row * m.Ysize() / 3 + 3};
}

}  // namespace tumbra::testing
