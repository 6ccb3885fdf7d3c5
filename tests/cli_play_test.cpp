// "tumbra-cli play": seeded computer-only games, their report, the round limit, the options it
// refuses, the bookkeeping check it runs after every tick, and the map pictures it keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/game.h"
#include "rules/bookkeeping.h"
#include "base/random.h"
#include "cli_run.h"
#include "storage_test_support.h"
#include "tools/cli/play_command.h"
#include "turn_fixture.h"

namespace tumbra {
namespace {

using testing::ReadBytes;
using testing::TempFolder;

// Small maps keep a game short: the smallest picture, large countries.
const std::vector<std::string> kSmallMap = {"--resolution", "1", "--country-size", "150"};

using Outcome = testing::CliOutcome;
using testing::With;

Outcome Play(const std::vector<std::string>& args, const std::string& programFolder) {
  return testing::RunCli(&cli::RunPlay, args, programFolder);
}

// getline yields no empty entry after the last newline, so the size of the result is the number of
// lines written and the tests can index rows by position.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(CliPlay, ASeedAndItsOptionsReplayTheSameGames) {
  TempFolder folder;
  const auto args = With({"--seed", "11", "--games", "3", "--players", "Bully,Moose,Ahab,Clyde",
                          "--conquer", "5", "--ports", "4", "--first", "7", "--max-rounds", "40"},
                         kSmallMap);
  const Outcome first = Play(args, folder.Root().string());
  const Outcome second = Play(args, folder.Root().string());
  ASSERT_EQ(first.code, 0) << first.err;
  ASSERT_EQ(second.code, 0) << second.err;
  EXPECT_EQ(first.out, second.out);
  EXPECT_EQ(first.err, "");

  // Game k of a run is the game of seed N + k - 1 on its own.
  const auto lines = Lines(first.out);
  // Seed 13 is 11 + 3 - 1, the third game of the first run. The two lines are compared from " seed
  // " on, because the game number before it is 3 in one and 1 in the other.
  const Outcome third = Play(With({"--seed", "13", "--players", "Bully,Moose,Ahab,Clyde", "--conquer",
                               "5", "--ports", "4", "--first", "7", "--max-rounds", "40"},
                              kSmallMap),
                         folder.Root().string());
  ASSERT_EQ(third.code, 0) << third.err;
  const std::string alone = Lines(third.out).at(0);
  EXPECT_EQ(lines.at(2).substr(lines[2].find(" seed ")), alone.substr(alone.find(" seed ")));

  // Another seed plays other games.
  const Outcome other = Play(With({"--seed", "12", "--games", "3", "--players",
                               "Bully,Moose,Ahab,Clyde", "--conquer", "5", "--ports", "4",
                               "--first", "7", "--max-rounds", "40"},
                              kSmallMap),
                         folder.Root().string());
  ASSERT_EQ(other.code, 0) << other.err;
  EXPECT_NE(other.out, first.out);
}

TEST(CliPlay, OneLinePerGameThenATableThatAddsUp) {
  TempFolder folder;
  // Names as the game writes them, or without the blank and in any case.
  const Outcome r = Play(With({"--seed", "40", "--games", "5", "--players",
                           "stonewall,Custom 2,PARANOID,custom3", "--max-rounds", "60"},
                          kSmallMap),
                     folder.Root().string());
  ASSERT_EQ(r.code, 0) << r.err;
  const auto lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 5u + 1u + 4u) << r.out;

  // The seats in slot order, with the names as the report spells them; the arguments above use
  // other spellings, such as "custom3" for Custom 3.
  const std::vector<std::string> seats = {"Stonewall", "Custom 2", "Paranoid", "Custom 3"};
  const std::regex won(R"(game (\d+) seed (\d+) winner ([1-6]) (.+) rounds (\d+))");
  const std::regex drawn(R"(game (\d+) seed (\d+) draw rounds (\d+))");
  std::map<std::string, int> wins;
  int draws = 0;
  long totalRounds = 0;
  for (int k = 1; k <= 5; ++k) {
    const std::string& line = lines[k - 1];
    std::smatch m;
    if (std::regex_match(line, m, won)) {
      // The pattern lets slots up to 6 through, so the slot is checked against the four seats
      // before it is used as an index.
      const int slot = std::stoi(m[3]);
      ASSERT_LE(slot, 4) << line;
      EXPECT_EQ(m[4], seats[slot - 1]) << line;
      const int rounds = std::stoi(m[5]);
      EXPECT_GE(rounds, 1) << line;
      // A win has to come before the limit; a game that gets to round 60 is reported as a draw and
      // adds 60 to the sum for the average.
      EXPECT_LT(rounds, 60) << line;
      ++wins[m[4]];
      totalRounds += rounds;
    } else {
      ASSERT_TRUE(std::regex_match(line, m, drawn)) << line;
      EXPECT_EQ(std::stoi(m[3]), 60) << line;
      ++draws;
      totalRounds += 60;
    }
    EXPECT_EQ(std::stoi(m[1]), k) << line;
    EXPECT_EQ(std::stoll(m[2]), 40 + k - 1) << line;
  }

  EXPECT_TRUE(std::regex_match(lines[5], std::regex(R"(personality +games +wins +draws +avg rounds)")))
      << lines[5];
  // One row per personality in the order of the game's list.
  const std::vector<std::string> listed = {"Stonewall", "Paranoid", "Custom 2", "Custom 3"};
  const std::regex row(R"((.+?) +(\d+) +(\d+) +(\d+) +(\d+\.\d))");
  char average[32];
  // The four personalities play in all five games, so they share one average: 123 rounds in total
  // would give 123 / 5.0 = 24.6 in each row. Dividing by a whole 5 would lose the decimal.
  std::snprintf(average, sizeof average, "%.1f", totalRounds / 5.0);
  for (int i = 0; i < 4; ++i) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(lines[6 + i], m, row)) << lines[6 + i];
    EXPECT_EQ(m[1], listed[i]);
    EXPECT_EQ(std::stoi(m[2]), 5) << lines[6 + i];
    // A personality that won no game is not yet in the map, and the lookup then gives 0.
    EXPECT_EQ(std::stoi(m[3]), wins[listed[i]]) << lines[6 + i];
    EXPECT_EQ(std::stoi(m[4]), draws) << lines[6 + i];
    EXPECT_EQ(m[5], average) << lines[6 + i];
  }
}

TEST(CliPlay, AGameThatReachesTheRoundLimitIsADraw) {
  TempFolder folder;
  const Outcome r = Play(With({"--seed", "3", "--games", "3", "--max-rounds", "2"}, kSmallMap),
                     folder.Root().string());
  ASSERT_EQ(r.code, 0) << r.err;
  const auto lines = Lines(r.out);
  // Without --players there are six personalities in the table, after the three game lines and the
  // heading, so index 4 is the table's first row.
  ASSERT_EQ(lines.size(), 3u + 1u + 6u) << r.out;
  for (int k = 1; k <= 3; ++k)
    EXPECT_EQ(lines[k - 1], "game " + std::to_string(k) + " seed " + std::to_string(2 + k) +
                                " draw rounds 2");
  EXPECT_EQ(lines[4], "Stonewall         3      0      3         2.0");

  // The same through the game routine: no winner, stopped at the limit.
  cli::PlayOptions o;
  o.seed = 3;
  o.maxRounds = 2;
  o.programFolder = folder.Root().string();
  std::ostringstream messages;
  // Starts false, so that the check below proves PlayGame set it. In the outcome, winner 0 stands
  // for a draw and an empty fault for sound bookkeeping.
  bool loaded = false;
  const cli::GameOutcome outcome = cli::PlayGame(o, 1, messages, loaded);
  EXPECT_TRUE(loaded);
  EXPECT_EQ(outcome.fault, "");
  EXPECT_EQ(outcome.winner, 0);
  EXPECT_EQ(outcome.rounds, 2);
}

TEST(CliPlay, ScoresFollowEachGameLineAsTheGameOverWindowWouldShowThem) {
  TempFolder folder;
  const auto args = With({"--seed", "21", "--games", "3", "--players", "Bully,Moose,Clyde"},
                         kSmallMap);
  const Outcome plain = Play(args, folder.Root().string());
  const Outcome scored = Play(With(args, {"--scores"}), folder.Root().string());
  ASSERT_EQ(scored.code, 0) << scored.err;
  const auto lines = Lines(scored.out);
  const auto plainLines = Lines(plain.out);
  // The same games, each line followed by its scores.
  ASSERT_EQ(lines.size(), plainLines.size() + 3);
  // Six pairs of score and rank in slot order: for slot p the score is group 2p and the rank is
  // group 2p + 1, so slot 4 has groups 8 and 9. The last three slots are empty here and must score
  // -1.
  const std::regex pattern(R"(scores (\d) (-?\d+)/(\d) (-?\d+)/(\d) (-?\d+)/(\d) (-1)/(\d) (-1)/(\d) (-1)/(\d))");
  for (int k = 1; k <= 3; ++k) {
    const std::string& game = lines[2 * (k - 1)];
    EXPECT_EQ(game, plainLines[k - 1]);
    std::smatch m;
    ASSERT_TRUE(std::regex_match(lines[2 * k - 1], m, pattern)) << lines[2 * k - 1];
    EXPECT_EQ(m[1], std::to_string(k));
    // The winner leads; the three empty seats rank below every player, together.
    const int winner = game[game.find("winner ") + 7] - '0';
    EXPECT_EQ(m[2 * winner + 1], "1") << lines[2 * k - 1];
    for (int p = 1; p <= 3; ++p)
      EXPECT_LE(std::stoi(m[2 * p]), std::stoi(m[2 * winner])) << lines[2 * k - 1];
    // The empty seats share fourth place behind the three players; if ties were numbered on, slot
    // 6 would come out as 6.
    EXPECT_EQ(m[9], "4");
    EXPECT_EQ(m[13], "4");
  }
  // A draw at the round limit is scored too.
  const Outcome draw = Play(With({"--seed", "3", "--max-rounds", "2", "--scores"}, kSmallMap),
                            folder.Root().string());
  ASSERT_EQ(draw.code, 0) << draw.err;
  EXPECT_EQ(Lines(draw.out)[0], "game 1 seed 3 draw rounds 2");
  EXPECT_EQ(Lines(draw.out)[1].rfind("scores 1 ", 0), 0u) << draw.out;
}

TEST(CliPlay, LogLinesFollowEachGameWhoseWinnerEndsThem) {
  TempFolder folder;
  const auto args = With({"--seed", "21", "--games", "3", "--players", "Bully,Moose,Clyde"},
                         kSmallMap);
  const Outcome plain = Play(args, folder.Root().string());
  const Outcome logged = Play(With(args, {"--log"}), folder.Root().string());
  const Outcome both = Play(With(args, {"--scores", "--log"}), folder.Root().string());
  ASSERT_EQ(plain.code, 0) << plain.err;
  ASSERT_EQ(logged.code, 0) << logged.err;
  ASSERT_EQ(both.code, 0) << both.err;

  // Without its log lines the report is the plain one, byte for byte.
  const auto Without = [](const std::string& text, const std::string& prefix) {
    // Rebuilds the text with a newline after each kept line, so the comparison with the plain
    // report also demands that the report ends in a newline.
    std::string kept;
    for (const std::string& line : Lines(text))
      if (line.rfind(prefix, 0) != 0) kept += line + "\n";
    return kept;
  };
  EXPECT_EQ(Without(logged.out, "log "), plain.out);
  EXPECT_EQ(Without(both.out, "scores "), logged.out) << "the scores come between, nothing else";

  const std::regex gameLine(R"(game (\d) seed \d+ winner \d \w+ rounds (\d+))");
  const std::regex logLine(R"(log (\d) round (\d+): (.+))");
  const auto lines = Lines(both.out);
  int games = 0, fallenHQs = 0;
  // Takes each game line as the start of a block: the scores line must be next, and j then walks
  // the log lines from i + 2 to the first line that is not one. The outer loop goes on from i + 1
  // and passes over those lines because they do not match gameLine.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::smatch game;
    if (!std::regex_match(lines[i], game, gameLine)) continue;
    ++games;
    SCOPED_TRACE(lines[i]);
    ASSERT_LT(i + 1, lines.size());
    EXPECT_EQ(lines[i + 1].rfind("scores " + game[1].str() + " ", 0), 0u);
    std::size_t j = i + 2;
    int lastRound = 0;
    std::smatch entry;
    for (; j < lines.size() && std::regex_match(lines[j], entry, logLine); ++j) {
      EXPECT_EQ(entry[1], game[1]) << lines[j];
      EXPECT_GE(std::stoi(entry[2]), lastRound) << "oldest first: " << lines[j];
      lastRound = std::stoi(entry[2]);
      const std::string text = entry[3];
      fallenHQs += text.find(" takes the HQ of ") != std::string::npos;
      const bool won = text.ends_with(" has won the game!");
      // The winner's line closes the game's log, in the round the game ended.
      const bool last = j + 1 == lines.size() || !std::regex_match(lines[j + 1], logLine);
      // This holds both ways: the winner's line may stand nowhere but at the end of the log, and
      // the last log line has to be the winner's.
      EXPECT_EQ(won, last) << lines[j];
      if (won) {
        EXPECT_EQ(entry[2], game[2]) << lines[j];
      }
    }
    EXPECT_GT(j, i + 2) << "a won game has a log";
  }
  // Lines that do not match gameLine are skipped above, so without this count a report with no won
  // game would pass unchecked.
  EXPECT_EQ(games, 3) << both.out;
  EXPECT_GE(fallenHQs, 3) << "each won game saw at least one HQ fall";

  // A draw at the round limit logs no winner.
  const Outcome draw = Play(With({"--seed", "3", "--max-rounds", "2", "--log"}, kSmallMap),
                            folder.Root().string());
  ASSERT_EQ(draw.code, 0) << draw.err;
  EXPECT_EQ(Lines(draw.out)[0], "game 1 seed 3 draw rounds 2");
  EXPECT_EQ(draw.out.find("has won the game!"), std::string::npos) << draw.out;
}

TEST(CliPlay, BadOptionsGiveTheUsageAndExit2WritingNothing) {
  TempFolder folder;
  const std::string snaps = folder.File("snaps");
  // Some rows are refused for a combination: placement 1 with bonus 0, a land share beside --map,
  // and --snapshot-every without --snapshots.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"--games", "2"},
      {"--seed", "x"},
      {"--seed", "-1"},
      {"--seed", "1", "--games", "0"},
      {"--seed", "1", "--max-rounds", "0"},
      {"--seed", "1", "--max-rounds", "1.5"},
      {"--seed", "1", "--players", "Bully"},
      {"--seed", "1", "--players", "Bully,Bully,Bully,Bully,Bully,Bully,Bully"},
      {"--seed", "1", "--players", "Bully,Napoleon"},
      {"--seed", "1", "--players", "Bully,,Clyde"},
      {"--seed", "1", "--players", "Custom 7,Bully"},
      {"--seed", "1", "--bonus", "6"},
      {"--seed", "1", "--ships", "0"},
      {"--seed", "1", "--ports", "5"},
      {"--seed", "1", "--conquer", "6"},
      {"--seed", "1", "--placement", "0"},
      {"--seed", "1", "--counts", "4"},
      {"--seed", "1", "--first", "8"},
      {"--seed", "1", "--hq-select", "3"},
      {"--seed", "1", "--events", "0"},
      {"--seed", "1", "--placement", "1", "--bonus", "0"},
      {"--seed", "1", "--land", "95"},
      {"--seed", "1", "--map", folder.File("a.map"), "--land", "50"},
      {"--seed", "1", "--map", folder.File("Tumbra.ini")},
      {"--seed", "1", "--map", ""},
      {"--seed", "1", "--snapshots", ""},
      {"--seed", "1", "--snapshot-every", "5"},
      {"--seed", "1", "--snapshot-every", "0"},
      {"--seed", "1", "--colour", "3"},
      {"--seed", "1", "extra"},
      {"--seed", "1", "--seed", "2"},
      {"--seed"},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (const auto& a : c) shown += a + " ";
    // Each case would also keep pictures, were it good.
    auto args = c;
    const bool namesPictures =
        std::any_of(c.begin(), c.end(), [](const std::string& a) { return a.find("--snapshot") == 0; });
    // The picture options are added only where they leave the fault as it is. A bare --seed would
    // take "--snapshots" as its value, the empty row would no longer be empty, and
    // "--snapshot-every 5" would become a good option once a folder is named. The empty check
    // comes before back(), which needs an element.
    if (!namesPictures && !c.empty() && c.back() != "--seed") {
      args.push_back("--snapshots");
      args.push_back(snaps);
    }
    const Outcome r = Play(args, folder.Root().string());
    EXPECT_EQ(r.code, 2) << shown;
    EXPECT_EQ(r.out, "") << shown;
    EXPECT_NE(r.err.find("tumbra-cli play: "), std::string::npos) << shown;
    EXPECT_NE(r.err.find("usage: tumbra-cli play"), std::string::npos) << shown;
    EXPECT_FALSE(std::filesystem::exists(snaps)) << shown;
    // A refusal must come before the program touches the disk, so no settings file may have
    // appeared either.
    EXPECT_FALSE(std::filesystem::exists(folder.File("Tumbra.ini"))) << shown;
  }
}

TEST(CliPlay, AMapFileThatCannotBeReadEndsWithCode1) {
  TempFolder folder;
  // The options are in order here and the file is what fails, hence code 1 instead of the 2 for
  // bad options.
  const Outcome r = Play({"--seed", "1", "--map", folder.File("missing.map")}, folder.Root().string());
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("could not read the map"), std::string::npos) << r.err;
}

// The nine-country world of the turn tests: player 1 holds 1 (its HQ) and 2, player 2 holds
// 5 (its HQ) and 4, player 3 is out but its country 9 stayed loyal, 7 is neutral with troops.
class InvariantCheck : public testing::TurnFixture {
 protected:
  void SetUp() override {
    TurnFixture::SetUp();
    Kinds({2, 2, 2, 0, 0, 0});
    for (int slot = 1; slot <= 3; ++slot) game.state.Players[slot].PlayerCountries = 0;
    Give(1, 1, 10);
    Give(2, 1, 5);
    Give(4, 2, 0);
    Give(5, 2, 20);
    Give(9, 3, 7);
    // Neutral troops belong to no player's total, so they are put straight on the map with no
    // count to match.
    game.map->TroopCount(7) = 12;
    // The -1 marks the player as out, which excuses its totals from matching the map although it
    // still owns country 9 with 7 troops. It is set after Give, so handing over the country has no
    // say in it.
    game.state.Players[3].PlayerCountries = -1;
    GiveHQ(1, 1);
    GiveHQ(5, 2);
    game.state.AppState = kAppPlaying;
  }
};

TEST_F(InvariantCheck, ASoundPositionPassesAndEachBrokenRuleIsNamed) {
  ASSERT_EQ(game.state.Players[1].PlayerTroops, 15);
  ASSERT_EQ(game.state.Players[3].PlayerCountries, -1);
  EXPECT_EQ(CheckBookkeeping(game), "");

  struct Case {
    const char* what;
    std::function<void(Game&)> breakIt;
    const char* message;
  };
  // Some breaks upset more than one rule, and the message fixes which is named first: 1000 troops
  // in country 2 also put player 1's total off, and taking country 7 brings player 2 an uncounted
  // 12 troops as well as an uncounted country.
  const std::vector<Case> cases = {
      {"more than 999 troops", [](Game& g) { g.map->TroopCount(2) = 1000; },
       "country 2 holds 1000 troops"},
      {"fewer than none", [](Game& g) { g.map->TroopCount(7) = -1; },
       "country 7 holds -1 troops"},
      {"an owner beyond the slots", [](Game& g) { g.map->Owner(7) = 7; },
       "country 7 has owner 7"},
      {"a troop total off by one", [](Game& g) { ++g.state.Players[1].PlayerTroops; },
       "player 1 counts 16 troops, the map 15"},
      {"a country taken without the count", [](Game& g) { g.map->Owner(7) = 2; },
       "player 2 counts 2 countries, the map 3"},
      {"troops placed without the count", [](Game& g) { g.map->TroopCount(4) = 3; },
       "player 2 counts 20 troops, the map 23"},
      {"the out player counted", [](Game& g) { g.state.Players[3].PlayerCountries = 1; },
       "player 3 counts 0 troops, the map 7"},
      {"a second HQ",
       [](Game& g) {
         g.map->SetCountryType(2, 2);
         // The totals are worked out afresh, so that the number of HQs is left as the broken rule.
         CalculateTotals(g);
       },
       "player 1 holds 2 countries and 2 HQs"},
      {"the HQ lost without falling", [](Game& g) { g.map->SetCountryType(5, 0); },
       "player 2 holds 2 countries and 0 HQs"},
      {"an out player's HQ", [](Game& g) { g.map->SetCountryType(9, 2); },
       "player 3 is out but keeps the HQ in country 9"},
      {"an HQ nobody holds", [](Game& g) { g.map->SetCountryType(7, 2); },
       "country 7 is an HQ nobody holds"},
  };
  for (const Case& c : cases) {
    // Called by hand to rebuild the position, since the break of the case before is still in the
    // game. The check after it makes sure that the message comes from this case's break alone.
    SetUp();
    ASSERT_EQ(CheckBookkeeping(game), "") << c.what;
    c.breakIt(game);
    EXPECT_EQ(CheckBookkeeping(game), c.message) << c.what;
  }
}

TEST_F(InvariantCheck, PlayersWithoutCountriesYetNeedNoHQ) {
  // Before the HQ choice: a player with no country has no HQ, and none is asked of it.
  for (int c = 1; c <= game.map->NumberOfCountries(); ++c) {
    game.map->Owner(c) = 0;
    game.map->SetCountryType(c, 0);
  }
  // Player 3 is no longer marked as out; like the others it just has no country yet.
  game.state.Players[3].PlayerCountries = 0;
  CalculateTotals(game);
  EXPECT_EQ(CheckBookkeeping(game), "");
  // An HQ and an owner are set without a recount, so player 2 still counts 0 countries while the
  // map has 1.
  game.map->SetCountryType(4, 2);
  game.map->Owner(4) = 2;
  EXPECT_NE(CheckBookkeeping(game), "");
}

bool IsPng(const std::string& path) {
  const std::string bytes = ReadBytes(path);
  // The first eight bytes are the PNG signature; asking for more than eight rules out a file that
  // has nothing after it.
  return bytes.size() > 8 && bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0;
}

TEST(CliPlay, SnapshotsEveryFewRoundsAndAtTheEndWithoutChangingTheGame) {
  TempFolder folder;
  const std::string snaps = folder.File("pictures/run");
  const auto game = With({"--seed", "8", "--games", "2", "--max-rounds", "5"}, kSmallMap);
  const Outcome plain = Play(game, folder.Root().string());
  const Outcome shot =
      Play(With(game, {"--snapshots", snaps, "--snapshot-every", "2"}), folder.Root().string());
  ASSERT_EQ(plain.code, 0) << plain.err;
  ASSERT_EQ(shot.code, 0) << shot.err;
  EXPECT_EQ(shot.out, plain.out);

  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(snaps)) {
    names.push_back(entry.path().filename().string());
    EXPECT_TRUE(IsPng(entry.path().string())) << names.back();
  }
  std::sort(names.begin(), names.end());
  // With a picture every 2 rounds the start, 2 and 4 are kept, and the end adds 5 although it is
  // no multiple of 2. Both games must last to the limit of 5 for these names to come out.
  const std::vector<std::string> expected = {
      "game001-round0000.png", "game001-round0002.png", "game001-round0004.png",
      "game001-round0005.png", "game002-round0000.png", "game002-round0002.png",
      "game002-round0004.png", "game002-round0005.png"};
  EXPECT_EQ(names, expected);
  // The start and a later round show other owners.
  EXPECT_NE(ReadBytes(snaps + "/game001-round0000.png"),
            ReadBytes(snaps + "/game001-round0004.png"));
}

TEST(CliPlay, AFolderThatCannotBeMadeEndsWithCode1) {
  TempFolder folder;
  const std::string file = folder.File("plain");
  {
    // A plain file stands where the parent folder would be, so "sub" cannot be made inside it. The
    // block closes the stream before the command runs.
    std::ofstream f(file);
    f << "x";
  }
  const Outcome r = Play(With({"--seed", "1", "--snapshots", file + "/sub"}, kSmallMap),
                     folder.Root().string());
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out, "");
}

// The seeded games of the property below: six computer players of any personality, every game
// setting within its range, on small maps.
cli::PlayOptions VariedGame(std::uint64_t seed, const std::string& programFolder) {
  // The settings have a generator of their own, made from the seed, so the same seed brings the
  // same settings and a failing game can be replayed.
  Random pick(seed * 7919 + 1);
  auto draw = [&](int low, int high) {
    // Both ends are included: for draw(1, 4) a drawn 0.5 gives 1 + Int(2.0) = 3, and 0.99 gives 1
    // + Int(3.96) = 4.
    return static_cast<std::int16_t>(low + Int(pick.Draw() * (high - low + 1)));
  };
  cli::PlayOptions o;
  o.seed = seed;
  o.maxRounds = 100;
  o.programFolder = programFolder;
  o.personalities.clear();
  for (int slot = 1; slot <= kNumSlots; ++slot) o.personalities.push_back(draw(1, 12));
  const std::int16_t placement = draw(1, 5);
  std::int16_t bonus = draw(0, 5);
  // This pair is refused on the command line. The bonus is corrected after its draw, so the number
  // of draws, and with it the later settings, does not change.
  if (placement == 1 && bonus == 0) bonus = 1;
  // The entries of a braced list are evaluated from left to right, so the draws are made in this
  // order; moving or adding one changes the games the seeds stand for.
  o.settings = {
      {&GameSettings::Resolution, 1},
      {&GameSettings::CountrySize, draw(110, 150)},
      {&GameSettings::LandPct, draw(40, 90)},
      {&GameSettings::Islands, draw(1, 3)},
      {&GameSettings::InitTroopPl, placement},
      {&GameSettings::InitTroopCt, draw(1, 3)},
      {&GameSettings::BonusTroops, bonus},
      {&GameSettings::Ships, draw(1, 4)},
      {&GameSettings::Ports, draw(1, 4)},
      {&GameSettings::Conquer, draw(1, 5)},
      {&GameSettings::Events, draw(1, 3)},
      {&GameSettings::FirstTurn, draw(1, 7)},
      {&GameSettings::HQSelect, draw(1, 2)},
  };
  return o;
}

// A hundred seeded six-computer games end without a broken rule of the bookkeeping, at a winner
// or at the round limit. They run in five blocks of twenty, so the blocks run side by side.
constexpr int kGamesPerBlock = 20;
// The parameter is the block's number, counted from 0: block 0 plays seeds 1 to 20 and block 4
// seeds 81 to 100.
class SeededGames : public ::testing::TestWithParam<int> {};

TEST_P(SeededGames, KeepTheBookkeepingToTheEnd) {
  TempFolder folder;
  int won = 0;
  const int first = GetParam() * kGamesPerBlock + 1;
  for (int seed = first; seed < first + kGamesPerBlock; ++seed) {
    const cli::PlayOptions o = VariedGame(static_cast<std::uint64_t>(seed), folder.Root().string());
    std::ostringstream messages;
    bool loaded = false;
    const cli::GameOutcome r = cli::PlayGame(o, 1, messages, loaded);
    ASSERT_TRUE(loaded) << "seed " << seed;
    ASSERT_EQ(r.fault, "") << "seed " << seed << " round " << r.rounds;
    EXPECT_EQ(messages.str(), "") << "seed " << seed;
    if (r.winner == 0) {
      EXPECT_EQ(r.rounds, o.maxRounds) << "seed " << seed << " stopped early";
    }
    won += r.winner != 0;
  }
  // Computer players press on: most games end with a winner.
  EXPECT_GE(won, kGamesPerBlock / 2);
}
// Range leaves out its end, so 100 / 20 gives the blocks 0 to 4. The block size has to divide 100:
// with 30 there would be 3 blocks, and seeds 91 to 100 would be dropped.
INSTANTIATE_TEST_SUITE_P(Hundred, SeededGames, ::testing::Range(0, 100 / kGamesPerBlock),
                         [](const ::testing::TestParamInfo<int>& info) {
                           const int first = info.param * kGamesPerBlock + 1;
                           return "Seeds" + std::to_string(first) + "To" +
                                  std::to_string(first + kGamesPerBlock - 1);
                         });

}  // namespace
}  // namespace tumbra
