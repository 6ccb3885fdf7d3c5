/*
 * Checks the small picture of a world that the terraform dialog can show before anything is
 * stored. A preview is opened with a seed, drawn from the dialog's values, and moved on to another
 * seed on request. The fixture tests compare whole pictures, so with the seed held fixed a
 * difference comes from the control that was changed. The last test skips the world making and
 * draws a hand-made map, to pin down where lines and tones fall.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "app/game.h"
#include "app/terraform_dialog.h"
#include "app/terraform_preview.h"
#include "fx/world_preview.h"
#include "map/map.h"
#include "map/names.h"
#include "platform/scripted_platform.h"

namespace tumbra {
namespace {

using T = TerraformSlider;

// The state is set to the title screen before the dialog is opened, because a dialog opened
// elsewhere refuses the slider and button changes these tests make.
class TerraformPreviewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetupNames(game.names);
    SetPlayerDefaults(game.state);
    game.state.AppState = kAppDialogOnTitle;
    game.state.MaxResolution = kResolution1024x768;
    dialog = OpenTerraformDialog(game.state);
  }
  // Opens a fresh preview on each call, so nothing carries over from an earlier drawing and the
  // result depends on the seed and the current dialog.
  Surface Draw(std::uint64_t seed) {
    TerraformPreview p = OpenTerraformPreview(seed);
    DrawTerraformPreview(p, dialog, game.state, game.names);
    return p.picture;
  }

  ScriptedPlatform platform;
  Game game{platform, 7};
  TerraformDialog dialog;
};

int WaterPixels(const Surface& s) {
  int n = 0;
  // Counts the plain water tone alone; pixels drawn as lines along the water have another colour
  // and are left out.
  for (std::uint32_t p : s.Pixels()) n += p == PackRgb(kPreviewWater);
  return n;
}

TEST_F(TerraformPreviewTest, DrawingNeverTouchesTheGamesGenerators) {
  // Copies of both generators stand still while the previews are drawn. A single number drawn from
  // the game's own would put it one step ahead, and the Next calls at the end would then disagree.
  Random rng = game.rng;
  Random viewRng = game.viewRng;
  TerraformPreview p = OpenTerraformPreview(11);
  DrawTerraformPreview(p, dialog, game.state, game.names);
  AnotherTerraformPreview(p);
  DrawTerraformPreview(p, dialog, game.state, game.names);
  EXPECT_EQ(game.rng.Next(), rng.Next());
  EXPECT_EQ(game.viewRng.Next(), viewRng.Next());
  EXPECT_EQ(game.state.Settings.LandPct, StartSettings().LandPct);  // nothing stored either
}

TEST_F(TerraformPreviewTest, TheSameSeedAndValuesDrawTheSameWorld) {
  EXPECT_EQ(Draw(5).Pixels(), Draw(5).Pixels());
  EXPECT_NE(Draw(5).Pixels(), Draw(6).Pixels());
}

TEST_F(TerraformPreviewTest, AnotherShowsAnotherWorldInAFixedOrder) {
  TerraformPreview a = OpenTerraformPreview(3);
  TerraformPreview b = OpenTerraformPreview(3);
  DrawTerraformPreview(a, dialog, game.state, game.names);
  const Surface first = a.picture;
  AnotherTerraformPreview(a);
  // This preview was never drawn, yet it must reach the same seed as the drawn one: the next seed
  // may depend on the present seed but not on drawing.
  AnotherTerraformPreview(b);
  EXPECT_EQ(a.seed, b.seed);
  DrawTerraformPreview(a, dialog, game.state, game.names);
  EXPECT_NE(a.picture.Pixels(), first.Pixels());
}

TEST_F(TerraformPreviewTest, FollowsTheLandSlider) {
  MoveTerraformSlider(dialog, T::PctLand, 40);
  const int dry = WaterPixels(Draw(9));
  MoveTerraformSlider(dialog, T::PctLand, 90);
  const int wet = WaterPixels(Draw(9));
  // Here dry is the water count at 40 percent land and wet the count at 90. With 600 at 90
  // percent, the count at 40 has to be above 900.
  EXPECT_GT(dry, wet + wet / 2);
}

TEST_F(TerraformPreviewTest, FollowsEveryOtherControl) {
  const auto base = Draw(21).Pixels();
  struct Change {
    const char* what;
    void (*apply)(TerraformDialog&);
  };
  const Change changes[] = {
      {"country size", [](TerraformDialog& d) { MoveTerraformSlider(d, T::CountrySize, 40); }},
      {"proportions", [](TerraformDialog& d) { MoveTerraformSlider(d, T::CountryProportions, 0); }},
      {"shapes", [](TerraformDialog& d) { MoveTerraformSlider(d, T::CountryShapes, 100); }},
      {"lake size", [](TerraformDialog& d) { MoveTerraformSlider(d, T::LakeSize, 30); }},
      {"islands", [](TerraformDialog& d) { SelectIslands(d, kIslandsNone); }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    // The dialog is put back after each change, so every picture differs from base by one control
    // and not by a pile of them.
    const TerraformDialog saved = dialog;
    c.apply(dialog);
    EXPECT_NE(Draw(21).Pixels(), base);
    dialog = saved;
  }
}

TEST_F(TerraformPreviewTest, TheResolutionSetsTheWorldsShapeAndCellSize) {
  struct Row {
    std::int16_t resolution;
    int width, height;
  };
  // Width and height are cells times pixels per cell. The largest map has 114 x 80 cells at 2
  // pixels, giving 228 x 160, while the smaller two use 3.
  for (const Row& r : {Row{kResolution640x480, 66 * 3, 45 * 3}, Row{kResolution800x600, 86 * 3, 60 * 3},
                       Row{kResolution1024x768, 114 * 2, 80 * 2}}) {
    SelectResolution(dialog, r.resolution);
    const Surface s = Draw(1);
    EXPECT_EQ(s.Width(), r.width) << r.resolution;
    EXPECT_EQ(s.Height(), r.height) << r.resolution;
  }
}

// Two countries over water, three cells by two, two pixels a cell:
//   1 2 2
//   W W 2
TEST(WorldPreviewTest, LinesRunWhereCountriesAndWaterMeet) {
  Map map;
  map.SetDimensions(3, 2);
  const std::int32_t w = Map::kFirstWaterCode;
  const std::int32_t cells[2][3] = {{1, 2, 2}, {w, w, 2}};
  // Map cells count from 1, the array from 0.
  for (int y = 1; y <= 2; ++y)
    for (int x = 1; x <= 3; ++x) map.SetCell(x, y, cells[y - 1][x - 1]);
  const Surface s = DrawWorldPreview(map, 2);
  ASSERT_EQ(s.Width(), 6);
  ASSERT_EQ(s.Height(), 4);
  const auto at = [&](int x, int y) { return UnpackRgb(s.Pixel(x, y)); };
  EXPECT_EQ(at(1, 0), kPreviewBorder);     // country 1's right edge, towards country 2
  EXPECT_EQ(at(0, 1), kPreviewCoast);      // country 1's bottom edge, towards water
  // This pixel touches country 2 above it and is still plain water: the line between them lies on
  // the bottom edge of the upper cell.
  EXPECT_EQ(at(2, 2), kPreviewWater);      // the inside of a water cell
  EXPECT_EQ(at(1, 2), kPreviewWater);      // two water cells meet without a line
  EXPECT_EQ(at(3, 3), kPreviewWaterEdge);  // water's right edge, towards country 2
  EXPECT_EQ(at(3, 0), at(4, 0));           // country 2 is one tone without a line inside
  EXPECT_NE(at(3, 0), kPreviewWater);
  EXPECT_NE(at(0, 0), at(2, 0));           // neighbouring countries take different tones
}

}  // namespace
}  // namespace tumbra
