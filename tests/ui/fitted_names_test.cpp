// Names read in full in the side panels' labels of fixed width: a long country, water or
// player name is set in a smaller, then narrower type until all of it fits, and a short one
// keeps the window's type.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>

#include "nine_country_world.h"
#include "rules/game_start.h"
#include "ui/fitted_text.h"
#include "window_fixture.h"

namespace tumbra::testing {
namespace {

// Fits when the label's whole text, in the label's own font, lies within the label.
void ExpectReadsInFull(const QLabel* label) {
  const int advance = QFontMetrics(label->font()).horizontalAdvance(label->text());
  EXPECT_LE(advance, label->contentsRect().width())
      << label->text().toStdString() << " at " << label->font().pixelSize() << " px, stretch "
      << label->font().stretch();
}

TEST(FittedFontTest, ALongNameGetsTheLargestTypeItFitsInAndAShortOneKeepsItsOwn) {
  QFont bold;
  bold.setBold(true);
  const int width = 72;
  for (const char* name :
       {"Ana", "Land 2", "Odica Harbor", "Lake Wuzzy", "Upper Mmwwmland", "The Sea of Wyzzoburg",
        "The Isle of Kuklandia", "WMWMWMWMW1", "Rafts of the Moor Lake"}) {
    SCOPED_TRACE(name);
    const QString text = QString::fromLatin1(name);
    const QFont f = FittedFont(bold, text, width, 11, 8);
    EXPECT_TRUE(f.bold());
    EXPECT_LE(QFontMetrics(f).horizontalAdvance(text), width);
    EXPECT_GE(f.pixelSize(), 8);
    EXPECT_LE(f.pixelSize(), 11);
    // No smaller than needed: a size larger, at full width, would not have fitted.
    QFont larger = f;
    larger.setStretch(QFont::Unstretched);
    larger.setPixelSize(f.pixelSize() + 1);
    if (f.pixelSize() < 11)
      EXPECT_GT(QFontMetrics(larger).horizontalAdvance(text), width);
    else
      EXPECT_EQ(f.stretch(), QFont::Unstretched) << "the full size narrowed only when too wide";
    // Narrowed only once the smallest size is reached.
    if (f.stretch() != QFont::Unstretched) {
      EXPECT_EQ(f.pixelSize(), 8);
    }
  }
  EXPECT_EQ(FittedFont(bold, QStringLiteral("Ana"), width, 11, 8).pixelSize(), 11);
}

constexpr const char* kLongNames =
    "InitTroopPl=1\r\nBonusTroops=3\r\nHQSelect=1\r\n1stTurn=1\r\nEvents=1\r\nSound=2\r\n"
    "Player1=WMWMWMWMW1,1,1,1\r\nPlayer2=Mmwwmmwwmm,3,1,1\r\nPlayer3=Cy,5,0,1\r\n"
    "Player4=Di,9,0,1\r\nPlayer5=Ed,7,0,1\r\nPlayer6=Fa,4,0,1\r\n";

class FittedNamesTest : public WindowFixture {};

TEST_F(FittedNamesTest, LongPlaceAndPlayerNamesReadInFullInThePanels) {
  StartWith(kLongNames);
  const QPoint lake = MakeNineCountryWorld(game);
  game.map->WaterName(1) = "The Sea of Wyzzoburg";
  game.map->CountryName(2) = "The Isle of Kuklandia";
  StartGame(game);
  window.Sync();
  for (int slot : {1, 2}) ExpectReadsInFull(window.Panels().Name(slot));

  QLabel* name = window.Panels().CountryLabelWidget(CountryLabel::CntryName);
  ClickCell(lake.x(), lake.y(), Qt::RightButton);
  ASSERT_EQ(name->text(), QStringLiteral("The Sea of Wyzzoburg"));
  ExpectReadsInFull(name);
  const QPoint land = NineCountryCell(game, 2);
  ClickCell(land.x(), land.y(), Qt::RightButton);
  ASSERT_EQ(name->text(), QStringLiteral("The Isle of Kuklandia"));
  ExpectReadsInFull(name);
  // A short name afterwards is back in the window's type.
  game.map->CountryName(3) = "Odica";
  const QPoint short3 = NineCountryCell(game, 3);
  ClickCell(short3.x(), short3.y(), Qt::RightButton);
  ASSERT_EQ(name->text(), QStringLiteral("Odica"));
  EXPECT_EQ(name->font().pixelSize(), kWindowFontPixels);
  EXPECT_EQ(name->font().stretch(), QFont::Unstretched);
}

}  // namespace
}  // namespace tumbra::testing
