// Two humans at this computer play a short game on a small world with the mouse alone: real
// clicks on the map, the Pass button and the number box of the main window.
#include <QLineEdit>
#include <algorithm>
#include <string>

#include "rules/strength.h"
#include "rules/game_start.h"
#include "nine_country_world.h"
#include "window_fixture.h"

namespace tumbra {
namespace {

class TwoHumanGameTest : public testing::WindowFixture {
 protected:
  void SetUp() override {
    StartWith(testing::kTwoHumansSettings);
    MakeWorld();
    StartGame(game);
    window.Sync();
  }

  void MakeWorld() { lake_ = testing::MakeNineCountryWorld(game); }
  QPoint CellOf(int country) const { return testing::NineCountryCell(game, country); }
  void ClickCell(QPoint cell, Qt::MouseButton button = Qt::LeftButton) {
    WindowFixture::ClickCell(cell.x(), cell.y(), button);
  }
  void Click(int country, Qt::MouseButton button = Qt::LeftButton) { ClickCell(CellOf(country), button); }
  QLineEdit* Box() const { return static_cast<QLineEdit*>(window.WidgetFor(ControlId::TroopMoveNum)); }
  std::int32_t Troops(int c) const { return game.map->TroopCount(c); }
  int Owner(int c) const { return game.map->Owner(c); }

  QPoint lake_;
};

TEST_F(TwoHumanGameTest, AGameWithTheMouseAlone) {
  const GameState& s = game.state;
  EXPECT_EQ(Text(ControlId::Commentary).toStdString(),
            " Ana: Choose your first country.  This country will be your HQ for the rest of the game.");
  EXPECT_EQ(window.Panels().Name(1)->text(), QStringLiteral("Ana"));
  EXPECT_EQ(window.Panels().Name(2)->text(), QStringLiteral("Bo"));
  EXPECT_FALSE(window.Panels().Name(3)->isVisible());
  EXPECT_NE(window.Panels().Name(1)->frameStyle(), 0);

  // The HQ choices, with a click on a taken country refused on the error line.
  Click(1);
  EXPECT_EQ(Owner(1), 1);
  EXPECT_EQ(s.Turn, 2);
  Click(1);
  EXPECT_EQ(Text(ControlId::Oopsie), QStringLiteral("That country is already taken."));
  EXPECT_EQ(s.Turn, 2);
  Click(3);
  EXPECT_EQ(Owner(3), 2);
  WaitForTurnOf(1);
  ASSERT_EQ(s.Turn, 1);
  EXPECT_EQ(Text(ControlId::Oopsie), QString());
  EXPECT_EQ(Text(ControlId::Commentary).toStdString(),
            " Ana: Place 3 troops in one of your countries.");
  EXPECT_EQ(window.Panels().Total(1)->text(), QStringLiteral("1 : 0"));

  // A right click shows the inspected country's figures; on the lake only its name.
  Click(2, Qt::RightButton);
  auto* countryName = window.Panels().CountryLabelWidget(CountryLabel::CntryName);
  EXPECT_EQ(countryName->text(), QStringLiteral("Land 2"));
  EXPECT_EQ(window.Panels().CountryLabelWidget(CountryLabel::DefendLnd)->text(),
            QStringLiteral("Unclaimed"));
  ClickCell(lake_, Qt::RightButton);
  EXPECT_EQ(countryName->text(), QStringLiteral("Still Mere"));
  EXPECT_FALSE(window.Panels().CountryLabelWidget(CountryLabel::DefendLnd)->isVisible());

  // Ana: a placement, an annexation, then a move of two troops typed into the number box.
  Click(1);
  EXPECT_EQ(Troops(1), 3);
  EXPECT_EQ(s.Phase, 2);
  EXPECT_TRUE(Visible(ControlId::PassTurnBut));
  Click(2);
  EXPECT_EQ(Owner(2), 1);
  EXPECT_EQ(s.Phase, 3);
  Click(1);
  ASSERT_EQ(s.Phase, 4);
  EXPECT_TRUE(Visible(ControlId::TroopMoveNum));
  EXPECT_TRUE(Visible(ControlId::CancelBut));
  EXPECT_EQ(Box()->text(), QStringLiteral("3"));
  Press(ControlId::TroopMoveDn);
  EXPECT_EQ(Box()->text(), QStringLiteral("2"));
  Box()->selectAll();
  QTest::keyClicks(Box(), "12a");
  EXPECT_EQ(Box()->text(), QStringLiteral("1"));
  Box()->selectAll();
  QTest::keyClicks(Box(), "2");
  Click(2);
  EXPECT_EQ(Troops(1), 1);
  EXPECT_EQ(Troops(2), 2);
  WaitForTurnOf(2);
  ASSERT_EQ(s.Turn, 2);
  EXPECT_FALSE(Visible(ControlId::TroopMoveNum));

  // Bo: a placement, then Pass; with one country there is no move, so the turn ends.
  Click(3);
  EXPECT_EQ(Troops(3), 3);
  Press(ControlId::PassTurnBut);
  WaitForTurnOf(1);
  ASSERT_EQ(s.Turn, 1);
  EXPECT_EQ(s.Phase, 1);

  // Ana: six troops into 2, then the attack on Bo's HQ empties it and the game is hers.
  Click(2);
  EXPECT_EQ(Troops(2), 8);
  StrengthCalculation(game, 1, 3);
  ASSERT_GT(s.Strength.AttackStrength, s.Strength.DefendStrength + 2);
  Click(3);
  EXPECT_EQ(Owner(3), 1);
  EXPECT_EQ(s.Players[2].PlayerCountries, -1);
  EXPECT_FALSE(window.Panels().Total(2)->isVisible());
  EXPECT_FALSE(window.Panels().Name(2)->isEnabled());
  // The game loop finds the one player left once the debris has settled.
  for (int i = 0; i < 400 && s.AppState == kAppPlaying; ++i) QTest::qWait(10);
  EXPECT_EQ(Text(ControlId::Commentary), QStringLiteral("Ana has won the game!"));
}

}  // namespace
}  // namespace tumbra
