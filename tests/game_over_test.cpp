// The end of a won game: what the game-over window shows and computes when it opens, and how
// closing it ends the game, saving the map or asking to.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include "app/commands.h"
#include "app/game_loop.h"
#include "app/game_over.h"
#include "app/hi_score_window.h"
#include "fx/debris.h"
#include "game_fixture.h"
#include "rules/hi_scores.h"

namespace tumbra {
namespace {

// Each case here begins with a program that has been started and ticked once, with the maps folder
// on disk so that maps can really be saved. PlayToTheEnd then takes it to the moment a game is
// won.
class GameOverTest : public testing::GameFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Start());
    GameTimerTick(game);
    std::filesystem::create_directories(game.state.MapsFolder);
    // Debris still in flight is dropped whenever the program pumps events, so a loop that pumps
    // until the debris settles comes to an end.
    platform.onDoEvents = [this] {
      if (!DebrisSettled(game)) ResetBalls(game);
    };
  }

  // A game of three computers played on a small world until one is left.
  void PlayToTheEnd() {
    GameState& s = game.state;
    s.Settings.Resolution = 1;
    s.Settings.CountrySize = 150;
    s.Settings.AISpeed = 1;
    for (int p = 1; p <= kNumSlots; ++p)
      s.Players[p].PlayerKind = p <= 3 ? kKindComputer : kKindInactive;
    OnMenuCommand(game, MenuCommand::NewGameNewMap);
    // The game is over when AppState leaves kAppPlaying. The cap of 200000 ticks turns a game that
    // never finishes into a failed assertion below instead of a test that hangs.
    for (int tick = 0; tick < 200000 && s.AppState == kAppPlaying; ++tick) GameTimerTick(game);
    ASSERT_EQ(s.AppState, kAppWindowHolds);
  }
};

TEST_F(GameOverTest, AWonGameOpensTheWindowThatNamesTheWinnerAndEntersItsScore) {
  PlayToTheEnd();
  ASSERT_FALSE(platform.windowsShown.empty());
  EXPECT_EQ(platform.windowsShown.back(), WindowId::GameOver);
  EXPECT_TRUE(game.window.Item(MenuCommand::GameLog).enabled) << "the log stays to be read";
  game.hiScores = HiScoreList{};  // every entry 0: any score enters at the top
  // The generator is copied before the window opens. Its next number is compared with the game's
  // at the end, and the two agree as long as the opening has drawn nothing from the game's own.
  const Random rng = game.rng;
  const GameOverWindowModel m = OpenGameOver(game);
  const GameState& s = game.state;
  ASSERT_GE(m.winner, 1);
  const Player& w = s.Players[m.winner];
  EXPECT_GE(w.PlayerCountries, 1);
  EXPECT_EQ(m.caption, "Game Over");
  EXPECT_EQ(m.winnerText, w.PlayerName + " wins!");
  EXPECT_EQ(m.winnerBack, s.ColorTable[w.PlayerColor].fill);
  EXPECT_EQ(m.winnerFore, s.ColorTable[w.PlayerColor].text);
  EXPECT_TRUE(m.hiScoresEnabled);
  EXPECT_EQ(m.statsCaption, "View Statistics");
  EXPECT_EQ(m.hiScoresCaption, "View Hi Scores");
  EXPECT_NE(m.sentence.find(w.PlayerName), std::string::npos);
  // The scores are final and the winner leads the list.
  EXPECT_EQ(game.stats.PlayerRank[m.winner], 1);
  EXPECT_GT(game.stats.PlayerScore[m.winner], 0.0f);
  EXPECT_EQ(game.hiScores[1].HiScoreName, w.PlayerName);
  // PlayerScore is a float and the list keeps the rounded score, so the expected value goes
  // through Nearest too.
  EXPECT_EQ(game.hiScores[1].HiScoreValue, Nearest(game.stats.PlayerScore[m.winner]));
  EXPECT_EQ(game.hiScores[1].HiScoreColor, w.PlayerColor);
  // The cheer, when sound is on; what is shown never draws on the game's generator.
  Random copy = rng;
  EXPECT_EQ(game.rng.Next(), copy.Next());
}

TEST_F(GameOverTest, TheCheerPlaysOneOfItsTwoVariants) {
  PlayToTheEnd();
  game.state.Settings.Sound = 1;
  // The sounds of the game just played are forgotten, so the count of one below covers the opening
  // of the window alone.
  platform.soundsPlayed.clear();
  OpenGameOver(game);
  ASSERT_EQ(platform.soundsPlayed.size(), 1u);
  const std::string played = platform.soundsPlayed[0];
  EXPECT_TRUE(played == game.state.SfxFolder + "yay1.wav" ||
              played == game.state.SfxFolder + "yay2.wav")
      << played;
}

TEST_F(GameOverTest, SentenceAndCaptionVaryIndependently) {
  PlayToTheEnd();
  // Eight sentences and eight captions drawn apart give 8 x 8 = 64 pairs; had one draw picked
  // both, no more than 8 would turn up.
  std::set<std::pair<std::string, std::string>> seen;
  // With even chances it takes about 300 openings on average to see all 64 pairs, so 2000 leaves
  // ample room; the loop stops as soon as the set is full.
  for (int i = 0; i < 2000 && seen.size() < 64; ++i) {
    const GameOverWindowModel m = OpenGameOver(game);
    seen.insert({m.sentence, m.buttonCaption});
  }
  EXPECT_EQ(seen.size(), 64u);
  EXPECT_EQ(WinningSentence(6, "Ann"),
            "Ann has conquered the world!  Well -- this little part of it, at least...");
  EXPECT_EQ(WinningCaption(7, "Ann"), "Sleep with one eye open, Ann...");
}

TEST_F(GameOverTest, ClosingEndsTheGameAccordingToTheMapAndTheAnswer) {
  struct Case {
    const char* what;
    bool named;
    std::int16_t prompt;
    std::int16_t netRole;
    std::deque<MessageResult> answers;
    bool saveDialogAnswered;
    bool ends;
    bool asked;
  };
  const Case cases[] = {
      {"a named map is saved again", true, 1, kNetNone, {}, false, true, false},
      {"No ends without saving", false, 1, kNetNone, {MessageResult::No}, false, true, true},
      {"Cancel keeps the window", false, 1, kNetNone, {MessageResult::Cancel}, false, false, true},
      {"Yes saves and keeps the window", false, 1, kNetNone, {MessageResult::Yes}, true, false,
       true},
      {"no question with Prompt off", false, 0, kNetNone, {}, false, true, false},
      {"no question in a network game", false, 1, kNetHost, {}, false, true, false},
  };
  PlayToTheEnd();
  // Closing changes the state, so the finished game is kept once and put back before each case.
  // The copy covers game.state alone: the map's name lives in game.map and is set by hand below.
  const GameState saved = game.state;
  const std::string map = game.state.MapsFolder + "Won.map";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game.state = saved;
    // A file written by an earlier case would otherwise still be there and decide the exists check
    // below.
    std::filesystem::remove(map);
    game.map->MapName = c.named ? map : "";
    game.state.Settings.Prompt = c.prompt;
    game.state.NetRole = c.netRole;
    platform.messages.clear();
    platform.answers = c.answers;
    platform.savePaths.clear();
    if (c.saveDialogAnswered) platform.savePaths = {map};
    OpenGameOver(game);
    const HiScoreList list = game.hiScores;
    EXPECT_EQ(CloseGameOver(game), c.ends);
    ASSERT_EQ(platform.messages.size(), c.asked ? 1u : 0u);
    if (c.asked) {
      EXPECT_EQ(platform.messages[0].title, "Map Not Saved");
      EXPECT_EQ(platform.messages[0].text,
                "This map has not been saved yet.  You must save the map\nto keep a hi score "
                "list.  Would you like to save this map?");
      EXPECT_EQ(platform.messages[0].buttons, MessageButtons::YesNoCancel);
    }
    // The list reaches the file whenever the map has (or gets) a name.
    const bool written = c.named || c.saveDialogAnswered;
    EXPECT_EQ(std::filesystem::exists(map), written);
    if (written) {
      // The first entry is looked for as name and score joined by a comma: Ann with 98 would read
      // HI1=Ann,98.
      EXPECT_NE(testing::ReadBytes(map).find("HI1=" + list[1].HiScoreName + "," +
                                             std::to_string(list[1].HiScoreValue)),
                std::string::npos);
    }
    // Cancel and Yes both keep the window: Yes has saved the map, but the game still waits to be
    // closed. The checks further down hold just for the cases that end the game.
    if (!c.ends) {
      EXPECT_EQ(game.state.AppState, kAppWindowHolds);
      continue;
    }
    EXPECT_EQ(game.state.AppState, kAppRebuildTitle);
    EXPECT_EQ(game.state.NetRole, kNetNone);
    EXPECT_EQ(game.state.LastMapName, game.map->MapName);
    EXPECT_EQ(game.state.LastMapStamp, game.map->MapStamp);
    EXPECT_TRUE(game.window.Item(MenuCommand::NewGameNewMap).enabled);
    // Same Map and Hi Scores need a map with a name. Testing c.named is enough, as the Yes case,
    // where saving names the map, has already left the loop body above.
    EXPECT_EQ(game.window.Item(MenuCommand::NewGameSameMap).enabled, c.named);
    EXPECT_EQ(game.window.Item(MenuCommand::HiScores).enabled, c.named);
    EXPECT_FALSE(game.window.Item(MenuCommand::AbortGame).enabled);
    EXPECT_FALSE(game.window.Item(MenuCommand::GameLog).enabled);
  }
}

TEST_F(GameOverTest, AWinnersScoreComesBackWithTheMapAndTheNextGameStarts) {
  PlayToTheEnd();
  game.hiScores = HiScoreList{};
  const std::string map = game.state.MapsFolder + "Won.map";
  platform.savePaths = {map};
  OnMenuCommand(game, MenuCommand::SaveMap);  // still allowed while the window holds the game
  // The score enters the list after the save above, so closing has to write the map file a second
  // time for the list to come back with it.
  const GameOverWindowModel m = OpenGameOver(game);
  ASSERT_TRUE(CloseGameOver(game));
  // Closing leaves AppState at kAppRebuildTitle; one tick takes it on to the title screen, where a
  // new game can be ordered.
  GameTimerTick(game);
  ASSERT_EQ(game.state.AppState, kAppTitle);
  // "New Game, Same Map" replays the won map, with the winner at the top of its list.
  OnMenuCommand(game, MenuCommand::NewGameSameMap);
  ASSERT_EQ(game.state.AppState, kAppPlaying);
  EXPECT_EQ(game.map->MapName, map);
  const HiScoreWindowModel list = OpenHiScoreWindow(game);
  EXPECT_EQ(list.rows[1].name, game.state.Players[m.winner].PlayerName);
  EXPECT_EQ(list.rows[1].nameBack,
            game.state.ColorTable[game.state.Players[m.winner].PlayerColor].fill);
}

TEST(HiScoreWindowTest, RowsShowRankNameScoreAndColour) {
  ScriptedPlatform platform;
  Game g(platform, 1);
  // Entry k scores 100 - k, so the tenth row must show 90. Colour 0 means no colour and shows as
  // the plain window background.
  for (int k = 1; k <= kNumHiScores; ++k) g.hiScores[k] = {"Mirl", 100 - k, 0};
  g.hiScores[2] = {"Ann", 98, 5};
  g.hiScores[3] = {"Odd", 97, 40};  // a colour no table holds reads as none
  const HiScoreWindowModel m = OpenHiScoreWindow(g);
  EXPECT_EQ(m.caption, "Hi Scores");
  EXPECT_EQ(m.headers, (std::array<std::string, 3>{"Rank", "Name", "Score"}));
  EXPECT_EQ(m.rows[1].rank, "1.");
  EXPECT_EQ(m.rows[10].rank, "10.");
  EXPECT_EQ(m.rows[10].score, "90");
  EXPECT_EQ(m.rows[1].nameBack, kWindowBackground);
  EXPECT_EQ(m.rows[2].nameBack, g.state.ColorTable[5].fill);
  EXPECT_EQ(m.rows[2].nameFore, g.state.ColorTable[5].text);
  EXPECT_EQ(m.rows[3].nameBack, kWindowBackground);
  EXPECT_EQ(m.rows[1].pointSize, 12);
  EXPECT_EQ(m.rows[2].pointSize, 8.25);
}

}  // namespace
}  // namespace tumbra
