// The player panel on the screen: a player who is out of the game keeps its name on its colour,
// greyed, while the others read in their full text colour.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <algorithm>
#include <cstdlib>

#include "app/status_panels.h"
#include "nine_country_world.h"
#include "rules/game_start.h"
#include "window_fixture.h"

namespace tumbra::testing {
namespace {

// How far the label's ink reaches from its paper: the largest difference, over the label's
// pixels, from the background colour, 0 for a blank label.
int InkStrength(QLabel& label, const QColor& paper) {
  const QImage shot = label.grab().toImage();
  int strongest = 0;
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) {
      const QColor c = shot.pixelColor(x, y);
      strongest = std::max({strongest, std::abs(c.red() - paper.red()),
                            std::abs(c.green() - paper.green()),
                            std::abs(c.blue() - paper.blue())});
    }
  }
  return strongest;
}

using PlayerPanelTest = WindowFixture;

TEST_F(PlayerPanelTest, APlayerWhoIsOutKeepsAGreyedNameOnItsColour) {
  StartWith(kTwoHumansSettings);
  MakeNineCountryWorld(game);
  StartGame(game);
  window.Sync();
  QLabel* bo = window.Panels().Name(2);
  ASSERT_TRUE(bo->isVisible());
  const Rgb fill = game.state.ColorTable[game.state.Players[2].PlayerColor].fill;
  const QColor paper(fill.r, fill.g, fill.b);
  const int inGame = InkStrength(*bo, paper);
  ASSERT_GT(inGame, 100) << "Bo's name reads in its text colour";

  game.state.Players[2].PlayerCountries = -1;
  SetupIndicators(game);
  window.Sync();
  ASSERT_TRUE(bo->isVisible()) << "the name stays";
  EXPECT_FALSE(bo->isEnabled());
  EXPECT_FALSE(window.Panels().Total(2)->isVisible()) << "no totals";
  EXPECT_EQ(bo->palette().color(QPalette::Window), paper) << "on its own colour";
  const int out = InkStrength(*bo, paper);
  EXPECT_GT(out, 20) << "still there to read";
  EXPECT_LT(out, inGame * 2 / 3) << "greyed: the text fades toward its colour";
}

}  // namespace
}  // namespace tumbra::testing
