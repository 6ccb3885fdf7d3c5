/*
 * Checks the window layout by choosing a resolution in the settings, calling LayOutWindow and
 * reading back the map's cell counts and the window model. The first test walks through the three
 * resolutions and checks sizes, control positions and starting texts. The second checks the
 * window's place on the screen; its steps build on each other, since the outcome depends on the
 * width left by the previous layout.
 */
#include "app/layout.h"
#include "game_fixture.h"

namespace tumbra {
namespace {

class LayoutTest : public testing::GameFixture {};

TEST_F(LayoutTest, EachResolutionSizesMapWindowAndControls) {
  struct Case {
    int resolution;
    int cellsX, cellsY, windowW, windowH;
  };
  // Must be set before the layout runs: the 46 is what the client height loses from the window
  // height, 450 - 46 = 404 at resolution 1.
  platform.frame = {8, 46, 42};
  for (const Case c : {Case{1, 66, 45, 640, 450}, Case{2, 86, 60, 800, 570},
                       Case{3, 114, 80, 1024, 738}}) {
    game.state.Settings.Resolution = static_cast<std::int16_t>(c.resolution);
    LayOutWindow(game);
    const MainWindowModel& m = game.window;
    EXPECT_EQ(game.map->Xsize(), c.cellsX);
    EXPECT_EQ(game.map->Ysize(), c.cellsY);
    EXPECT_EQ(m.width, c.windowW);
    EXPECT_EQ(m.height, c.windowH);
    EXPECT_EQ(m.clientHeight, c.windowH - 46);

    const ControlState& map = m.Control(ControlId::MapArea);
    EXPECT_EQ(map.x, 10);
    EXPECT_EQ(map.y, 1);
    EXPECT_EQ(map.width, c.cellsX * 8);
    EXPECT_EQ(map.height, c.cellsY * 8);

    const ControlState& commentary = m.Control(ControlId::Commentary);
    EXPECT_EQ(commentary.x, 10);
    EXPECT_EQ(commentary.y, m.clientHeight - 25);
    EXPECT_EQ(commentary.width, c.cellsX * 8 - 4);
    EXPECT_EQ(commentary.text, "Set game parameters from the Options menu.");
    EXPECT_EQ(commentary.back, kWindowBackground);
    EXPECT_EQ(commentary.fore, kBlack);
    // At resolution 1 this is 404 - 42 = 362, just under the map, whose last pixel row is 360.
    const ControlState& oopsie = m.Control(ControlId::Oopsie);
    EXPECT_EQ(oopsie.y, m.clientHeight - 42);
    EXPECT_EQ(oopsie.text, "Welcome to Tumbra.");
    EXPECT_EQ(oopsie.fore, kDarkRed);
    // The status lines sit below the map, inside the client area.
    EXPECT_GT(oopsie.y, map.y + map.height - 1);
    EXPECT_LE(commentary.y + commentary.height, m.clientHeight);

    // This leaves 14 pixels beside the map at each resolution, for example 552 against a map edge
    // of 10 + 528 = 538.
    EXPECT_EQ(m.Control(ControlId::PassTurnBut).x, c.windowW - 88);
    EXPECT_EQ(m.Control(ControlId::CntryFrame).y, 225);
    // Measured from the full window height, unlike the status lines, which hang from the client
    // height.
    EXPECT_EQ(m.Control(ControlId::TroopMoveNum).y, c.windowH - 140);
    EXPECT_EQ(m.Control(ControlId::TroopMoveNum).text, "1");
    EXPECT_EQ(m.Control(ControlId::TroopMoveAll).x, c.windowW - 32);
    EXPECT_EQ(m.Control(ControlId::CancelBut).y, c.windowH - 87);
    for (ControlId id : {ControlId::PassTurnBut, ControlId::ResignBut, ControlId::PlyrFrame,
                         ControlId::CntryFrame, ControlId::TroopMoveNum, ControlId::CancelBut})
      EXPECT_FALSE(m.Control(id).visible);
  }
}

TEST_F(LayoutTest, CentresOnAWidthChangeAndSitsAtTheTopAtTheLargestResolution) {
  platform.screen = {1280, 1024};
  game.state.MaxResolution = 3;
  game.state.Settings.Resolution = 2;
  LayOutWindow(game);
  EXPECT_EQ(game.window.left, (1280 - 800) / 2);
  EXPECT_EQ(game.window.top, (1024 - 570) / 2);

  // Centring would put the top at (1024 - 738) / 2 = 143, so 0 proves the special case.
  game.state.Settings.Resolution = 3;
  LayOutWindow(game);
  EXPECT_EQ(game.window.left, (1280 - 1024) / 2);
  EXPECT_EQ(game.window.top, 0);

  // The same width again leaves a window the user moved where it is.
  game.window.left = 5;
  LayOutWindow(game);
  EXPECT_EQ(game.window.left, 5);
}

}  // namespace
}  // namespace tumbra
