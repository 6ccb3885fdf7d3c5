// The sound routines: which file each one plays, how the variants are drawn, and Sound Off.
#include "fx/sound.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/game.h"
#include "platform/scripted_platform.h"

namespace tumbra {
namespace {

// Both games in the Sound Off test start from this one seed, which is what makes their generators
// comparable draw for draw.
constexpr std::uint64_t kSeed = 41;
const std::string kFolder = "/opt/tumbra/Sfx/";

class SoundTest : public ::testing::Test {
 protected:
  // Declared before game, because members are built in order and game takes the platform in its
  // constructor.
  ScriptedPlatform platform;
  Game game{platform, kSeed};

  void SetUp() override { game.state.SfxFolder = kFolder; }

  // The one file the last call played, without the folder.
  std::string Played() {
    // A soft check, since gtest's ASSERT macros cannot be used in a function that returns a value;
    // the test for empty below then keeps back() off an empty list.
    EXPECT_EQ(platform.soundsPlayed.size(), 1u);
    if (platform.soundsPlayed.empty()) return "";
    const std::string path = platform.soundsPlayed.back();
    platform.soundsPlayed.clear();
    EXPECT_EQ(path.rfind(kFolder, 0), 0u) << path;
    return path.substr(kFolder.size());
  }
};

struct Drawn {
  const char* routine;
  void (*play)(GameScene&);
  const char* stem;
  int variants;
};

const Drawn kDrawn[] = {
    {"SoundPort", SoundPort, "port", 3},
    {"SoundSmallBoom", SoundSmallBoom, "smexp", 3},
    {"SoundMediumBoom", SoundMediumBoom, "mdexp", 3},
    {"SoundLargeBoom", SoundLargeBoom, "lgexp", 3},
    {"SoundPass", SoundPass, "ladeda", 3},
    {"SoundWin", SoundWin, "yay", 2},
    {"SoundSplash", SoundSplash, "splash", 3},
    {"SoundBonus", SoundBonus, "bonus", 3},
};

// Each call takes exactly one draw r from the display generator and plays stem + (1 + Int(n r)),
// and over many calls every variant turns up.
TEST_F(SoundTest, NumberedVariantsComeFromOneDisplayDrawEach) {
  for (const Drawn& d : kDrawn) {
    SCOPED_TRACE(d.routine);
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
      // A copy taken before the call foretells the draw without moving the game's own generator.
      // With r = 0.5 and three variants, k is 1 + Int(1.5) = 2.
      Random expected = game.viewRng;
      const int k = 1 + Int(d.variants * expected.Draw());
      d.play(game);
      ASSERT_EQ(Played(), d.stem + std::to_string(k) + ".wav");
      // The copy has made one draw, so equal next values mean the call made one too. The temporary
      // copy keeps this check from advancing the generator.
      ASSERT_EQ(Random(game.viewRng).Next(), expected.Next()) << "not exactly one draw";
      seen.insert(k);
    }
    std::set<int> all;
    for (int k = 1; k <= d.variants; ++k) all.insert(k);
    EXPECT_EQ(seen, all);
  }
}

TEST_F(SoundTest, TitleBoomIsTheHitFromThreeTenthsOnAndTheRollBelow) {
  std::map<std::string, int> counts;
  for (int i = 0; i < 1000; ++i) {
    Random expected = game.viewRng;
    // Narrowed to float first, as rounding matters at the border: a draw of 0.300000005 becomes
    // 0.3f and counts as the hit, though as a double it lies below 0.3f.
    const float r = static_cast<float>(expected.Draw());
    SoundTitleBoom(game);
    const std::string file = Played();
    ASSERT_EQ(file, r >= 0.3f ? "timpani2.wav" : "timpani1.wav") << r;
    ++counts[file];
  }
  EXPECT_EQ(counts.size(), 2u);
  // Seven tenths of 1000 draws is 700; the standard deviation is about 14.5, so 60 allows roughly
  // four of them.
  EXPECT_NEAR(counts["timpani2.wav"], 700, 60);
}

TEST_F(SoundTest, ErrorIsAlwaysBooboo) {
  const Random before = game.viewRng;
  for (int i = 0; i < 3; ++i) {
    SoundError(game);
    EXPECT_EQ(Played(), "booboo.wav");
  }
  EXPECT_EQ(Random(game.viewRng).Next(), Random(before).Next()) << "the error sound draws nothing";
}

struct Coloured {
  const char* routine;
  void (*play)(GameScene&, int);
  const char* stem;
};

const Coloured kColoured[] = {
    {"SoundTroopsDown", SoundTroopsDown, "dn"},
    {"SoundTroopsUp", SoundTroopsUp, "up"},
    {"SoundFanfare", SoundFanfare, "fanfare"},
};

TEST_F(SoundTest, ColourNinePlaysItsOwnFiles) {
  SoundTroopsDown(game, 9);
  EXPECT_EQ(Played(), "dn9.wav");
  SoundFanfare(game, 9);
  EXPECT_EQ(Played(), "fanfare9.wav");
  SoundTroopsUp(game, 9);
  EXPECT_EQ(Played(), "up9.wav");
}

TEST_F(SoundTest, EveryColourHasItsOwnFileAndNoneOutsideTheTable) {
  for (const Coloured& c : kColoured) {
    SCOPED_TRACE(c.routine);
    std::set<std::string> files;
    for (int colour = 1; colour <= 12; ++colour) {
      c.play(game, colour);
      const std::string file = Played();
      EXPECT_EQ(file, c.stem + std::to_string(colour) + ".wav");
      files.insert(file);
    }
    EXPECT_EQ(files.size(), 12u);
    // Both neighbours of the range 1 to 12, a negative number and a far one: none of them may play
    // a file.
    for (int colour : {-1, 0, 13, 99}) {
      c.play(game, colour);
      EXPECT_TRUE(platform.soundsPlayed.empty()) << colour;
      platform.soundsPlayed.clear();
    }
  }
}

// Makes 14 calls: eight numbered sounds, three coloured ones, and one each of the error, the title
// boom and PlaySfx. That is the count the Sound Off test expects from the game with sound on.
void PlayEverything(Game& g) {
  for (const Drawn& d : kDrawn) d.play(g);
  for (const Coloured& c : kColoured) c.play(g, 5);
  SoundError(g);
  SoundTitleBoom(g);
  PlaySfx(g, "dn1.wav");
}

TEST_F(SoundTest, SoundOffPlaysNothingButDrawsAsWhenOn) {
  ScriptedPlatform otherPlatform;
  Game soundOn{otherPlatform, kSeed};
  soundOn.state.SfxFolder = kFolder;
  game.state.Settings.Sound = 2;
  const Random viewBefore = game.viewRng;

  PlayEverything(game);
  PlayEverything(soundOn);

  EXPECT_TRUE(platform.soundsPlayed.empty());
  EXPECT_EQ(otherPlatform.soundsPlayed.size(), 14u);
  // The display generator moved on exactly as with sound on; the game's own never moved.
  EXPECT_NE(Random(game.viewRng).Next(), Random(viewBefore).Next());
  EXPECT_EQ(game.viewRng.Next(), soundOn.viewRng.Next());
  // A fresh generator from the same seed gives the same first number only if no sound drew from
  // game.rng.
  EXPECT_EQ(game.rng.Next(), Random(kSeed).Next());
}

TEST_F(SoundTest, PlaySfxHandsTheSfxPathToTheDesktop) {
  PlaySfx(game, "yay2.wav");
  ASSERT_EQ(platform.soundsPlayed.size(), 1u);
  EXPECT_EQ(platform.soundsPlayed[0], "/opt/tumbra/Sfx/yay2.wav");
}

}  // namespace
}  // namespace tumbra
