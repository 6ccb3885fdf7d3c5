/*
 * Checks that LoadArt takes each sheet from a bitmap in the program folder when its size is
 * exactly right, and otherwise falls back to the drawn sheet. The fixture points the game at its
 * own folder, and each test puts its files there before calling LoadArt, then compares all three
 * sheets.
 */
#include <gtest/gtest.h>

#include "assets/art/art.h"
#include "app/art_files.h"
#include "fx/bitmap_file.h"
#include "game_fixture.h"

namespace tumbra {
namespace {

class ArtFilesTest : public testing::GameFixture {
 protected:
  void SetUp() override { game.state.ProgramFolder = folder.Root().string() + "/"; }
  static Surface Solid(int w, int h, std::uint32_t color) {
    Surface s(w, h);
    s.Clear(color);
    return s;
  }
};

TEST_F(ArtFilesTest, MissingFilesFallBackToTheDrawnArt) {
  // A marker colour, so the first comparison passes only if LoadArt really fills the sheet.
  game.gfx.LandMap.Clear(0x123456);
  LoadArt(game);
  EXPECT_EQ(game.gfx.LandMap.Pixels(), MakeLandMapSheet().Pixels());
  EXPECT_EQ(game.gfx.BallPic.Pixels(), MakeBallSheet().Pixels());
  EXPECT_EQ(game.gfx.WaterPic.Pixels(), MakeWaveSheet().Pixels());
}

TEST_F(ArtFilesTest, FilesOfTheRightSizeReplaceTheArt) {
  ASSERT_TRUE(WriteBmp(folder.File(kLandMapFile), Solid(608, 128, 0x102030)));
  ASSERT_TRUE(WriteBmp(folder.File(kBallPicFile), Solid(70, 105, 0x405060)));
  ASSERT_TRUE(WriteBmp(folder.File(kWaterPicFile), Solid(25, 20, 0x708090)));
  LoadArt(game);
  EXPECT_EQ(game.gfx.LandMap.Pixels(), Solid(608, 128, 0x102030).Pixels());
  EXPECT_EQ(game.gfx.BallPic.Pixels(), Solid(70, 105, 0x405060).Pixels());
  EXPECT_EQ(game.gfx.WaterPic.Pixels(), Solid(25, 20, 0x708090).Pixels());
}

TEST_F(ArtFilesTest, WrongSizedOrDamagedFilesFallBack) {
  ASSERT_TRUE(WriteBmp(folder.File(kLandMapFile), Solid(608, 127, 0x102030)));
  // Width and height swapped: still 7350 pixels, so checking the pixel count alone would accept
  // it.
  ASSERT_TRUE(WriteBmp(folder.File(kBallPicFile), Solid(105, 70, 0x405060)));
  std::string damaged = EncodeBmp(Solid(25, 20, 0x708090));
  // Half of 1574 bytes keeps the 54-byte header whole but loses pixel rows.
  damaged.resize(damaged.size() / 2);
  testing::WriteBytes(folder.File(kWaterPicFile), damaged);
  LoadArt(game);
  EXPECT_EQ(game.gfx.LandMap.Pixels(), MakeLandMapSheet().Pixels());
  EXPECT_EQ(game.gfx.BallPic.Pixels(), MakeBallSheet().Pixels());
  EXPECT_EQ(game.gfx.WaterPic.Pixels(), MakeWaveSheet().Pixels());
}

}  // namespace
}  // namespace tumbra
