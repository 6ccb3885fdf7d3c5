// Personalities: the built-in sets, the Custom files and how a line of one is read.
#include <gtest/gtest.h>

#include <cmath>

#include "ai/custom_personality.h"
#include "ai/personality.h"
#include "ai_fixture.h"

namespace tumbra::testing {
namespace {

// The list counts from 1, so Custom n stands at n + 6: Custom 1 at 7, Custom 6 at 12.
TEST(PersonalityNames, TwelveInTheOrderOfTheList) {
  const auto& names = PersonalityNames();
  EXPECT_EQ(names[1], "Stonewall");
  EXPECT_EQ(names[3], "Moose");
  EXPECT_EQ(names[6], "Clyde");
  EXPECT_EQ(names[7], "Custom 1");
  EXPECT_EQ(names[12], "Custom 6");
}

// The comparison is exact, so a change to one of Stonewall's other parameters has to be made in
// Clyde's set too. The share matters when troops leave an HQ: of 40 that could go, 0.2 lets 8
// leave and 1.0 lets all 40.
TEST(PersonalityBuiltIns, ClydeIsStonewallButForTheHQShare) {
  const ParamSet& stonewall = BuiltInParams(kStonewall);
  const ParamSet& clyde = BuiltInParams(kClyde);
  for (int k = 1; k <= kNumParams; ++k) {
    if (k == MoveHQShare) continue;
    EXPECT_EQ(clyde[k], stonewall[k]) << "parameter " << k;
  }
  EXPECT_EQ(stonewall[MoveHQShare], 0.2);
  EXPECT_EQ(clyde[MoveHQShare], 1.0);
}

TEST(PersonalityBuiltIns, WhatSetsEachApart) {
  // The traits each personality is known by, one column at a time.
  EXPECT_EQ(BuiltInParams(kBully)[AttackWin], 1000);
  EXPECT_EQ(BuiltInParams(kBully)[AttackHQ], 2900);
  EXPECT_EQ(BuiltInParams(kBully)[GrudgeVictim], 50);
  // The loop relies on the move parameters standing side by side in the enum. With all of them 0
  // every source scores 0, and that is what makes Moose pass instead of moving.
  for (int k = MoveEnemyHQ; k <= MoveNeighborhood; ++k)
    EXPECT_EQ(BuiltInParams(kMoose)[k], 0) << "Moose parameter " << k;
  EXPECT_EQ(BuiltInParams(kAhab)[HQWater], 15);
  EXPECT_EQ(BuiltInParams(kAhab)[PortNaval], 79);
  EXPECT_EQ(BuiltInParams(kAhab)[TieBreakChance], 0.7);
  EXPECT_EQ(BuiltInParams(kParanoid)[MoveThreat], 6000);
  EXPECT_EQ(BuiltInParams(kParanoid)[MoveHQSource], -900);
  EXPECT_EQ(BuiltInParams(kParanoid)[TieBreakChance], 0.001);
  EXPECT_EQ(BuiltInParams(kStonewall)[HQEdgeDistance], -0.1);
  EXPECT_EQ(BuiltInParams(kStonewall)[AnnexNeighborTroops], 0.8);
}

struct ValueCase {
  const char* line;
  double value;
};

// The name before the "=" plays no part in the value. After it, blanks are skipped and the longest
// readable number is taken, so "2e" gives 2 and "1=2" gives 1. Text that yields no number, or one
// too large for a double, gives 0 and not an error or infinity.
TEST(ParsePersonalityValue, ReadsTheNumberAfterTheEqualsSign) {
  const ValueCase cases[] = {
      {"GrudgeWeight = 7.5 ' the grudge", 7.5},
      {"GrudgeWeight = 7.5'x", 7.5},
      {"7.5", 0},                  // no "="
      {"GrudgeWeight = lots", 0},  // not a number
      {"GrudgeWeight =", 0},
      {"a = ' 12", 0},  // only a comment
      {"a=-1.5e2 troops", -150},
      {"a=+3", 3},
      {"a=.25", 0.25},
      {"a=4.", 4},
      {"a=2e", 2},  // an exponent without digits is not part of the number
      {"a=1E+2", 100},
      {"a=1e999", 0},  // too large for any number
      {"a=1=2", 1},    // the first "=" counts
      {"  a  =   -0.001   ", -0.001},
      {"a=- 5", 0},
  };
  for (const ValueCase& c : cases) EXPECT_EQ(ParsePersonalityValue(c.line), c.value) << c.line;
}

TEST(PersonalityFields, LinesSplitAtCommasAndQuotesHoldThem) {
  // Four lines become six fields: the title splits at its comma, the empty line still counts as
  // one empty field, and the quoted comma stays inside "a=1,5". Leading blanks go, and so does
  // what follows a closing quote up to the next comma.
  const std::vector<std::string> fields =
      PersonalityFields({"My Player, v2", "", "  \"a=1,5\" rest,b=2", "c=3"});
  const std::vector<std::string> expected = {"My Player", "v2", "", "a=1,5", "b=2", "c=3"};
  EXPECT_EQ(fields, expected);
}

class CustomPersonality : public AIFixture {
 protected:
  // A Custom file: a title, then `lines` as written.
  void WriteCustom(int n, const std::vector<std::string>& lines) {
    // The title takes the first line, so lines[0] is read as parameter 1.
    std::string text = "My own player\r\n";
    for (const std::string& l : lines) text += l + "\r\n";
    WriteBytes(folder.File("Custom" + std::to_string(n) + ".AI"), text);
  }
  // 42 lines, parameter k = k + 0.5.
  static std::vector<std::string> FullLines() {
    // Each parameter gets a value of its own, so two swapped parameters would show. Halves are
    // exact in binary, which lets the tests compare with k + 0.5 directly.
    std::vector<std::string> lines;
    for (int k = 1; k <= kNumParams; ++k)
      lines.push_back("P" + std::to_string(k) + " = " + std::to_string(k) + ".5 ' number " +
                      std::to_string(k));
    return lines;
  }
};

TEST_F(CustomPersonality, MissingFilePlaysAsStonewall) {
  Personality(2, kFirstCustom + 1);
  // A different set is put in force first; otherwise a load that did nothing could pass.
  game.ai.ActiveParams = BuiltInParams(kBully);
  LoadPersonality(game, 2);
  EXPECT_EQ(game.ai.ActiveParams, BuiltInParams(kStonewall));
}

TEST_F(CustomPersonality, EveryLineGivesItsParameter) {
  WriteCustom(3, FullLines());
  Personality(1, kFirstCustom + 2);
  LoadPersonality(game, 1);
  for (int k = 1; k <= kNumParams; ++k) EXPECT_EQ(game.ai.ActiveParams[k], k + 0.5) << k;
}

TEST_F(CustomPersonality, TheThirdLineIsTheGrudgeWeight) {
  std::vector<std::string> lines = FullLines();
  // Position decides which parameter a line sets: lines[1] is the third line of the file and
  // parameter 2. The next two lines cannot be read as values and give 0, yet they keep their
  // places, so the last parameter still gets 42.5.
  lines[1] = "GrudgeWeight = 7.5 ' how long it remembers";
  lines[2] = "7.5";
  lines[3] = "HQWater = plenty";
  WriteCustom(1, lines);
  Personality(4, kFirstCustom);
  LoadPersonality(game, 4);
  EXPECT_EQ(game.ai.ActiveParams[GrudgeWeight], 7.5);
  EXPECT_EQ(game.ai.ActiveParams[HQOwnTroops], 0);
  EXPECT_EQ(game.ai.ActiveParams[HQWater], 0);
  EXPECT_EQ(game.ai.ActiveParams[MoveNeighborhood], 42.5);
}

TEST_F(CustomPersonality, AShortFileKeepsTheRestOfTheSetInForce) {
  WriteCustom(6, {"TieBreakChance = 0.9", "GrudgeWeight = 2"});
  Personality(1, kLastCustom);
  // Parameters past the end of a short file keep what was in ActiveParams before the load, here
  // Ahab's set. Only a missing file falls back to Stonewall.
  game.ai.ActiveParams = BuiltInParams(kAhab);
  LoadPersonality(game, 1);
  EXPECT_EQ(game.ai.ActiveParams[TieBreakChance], 0.9);
  EXPECT_EQ(game.ai.ActiveParams[GrudgeWeight], 2);
  for (int k = 3; k <= kNumParams; ++k) EXPECT_EQ(game.ai.ActiveParams[k], BuiltInParams(kAhab)[k]);
}

TEST_F(CustomPersonality, GarbledFilesGiveZerosAndNeverFail) {
  const std::vector<std::vector<std::string>> files = {
      {},
      {std::string("\x01\xff=\xfe\"\",,,,"), "===", "\"", "'=5"},
      std::vector<std::string>(60, std::string(5000, ',')),
      {std::string(100000, '9'), "a=" + std::string(400, '9')},
  };
  for (const auto& lines : files) {
    WriteCustom(2, lines);
    Personality(3, kFirstCustom + 1);
    game.ai.ActiveParams = BuiltInParams(kBully);
    LoadPersonality(game, 3);
    // Finite is all that can be asked of every file here: the first holds only a title, so Bully's
    // values stay. The 400 nines exceed the range of a double and must not arrive as infinity.
    for (int k = 1; k <= kNumParams; ++k) EXPECT_TRUE(std::isfinite(game.ai.ActiveParams[k]));
  }
  // A file of nothing but commas is all empty fields: every parameter 0.
  WriteCustom(2, std::vector<std::string>(60, ",,,"));
  // Slot 3 still has the second Custom personality from the loop above.
  LoadPersonality(game, 3);
  for (int k = 1; k <= kNumParams; ++k) EXPECT_EQ(game.ai.ActiveParams[k], 0) << k;
}

TEST_F(CustomPersonality, AFolderInPlaceOfTheFileCountsAsMissing) {
  // The name exists but cannot be read as a file. If it passed for an empty one, Moose's set would
  // stay in force and the comparison would fail.
  std::filesystem::create_directory(folder.File("Custom5.AI"));
  Personality(2, kFirstCustom + 4);
  game.ai.ActiveParams = BuiltInParams(kMoose);
  LoadPersonality(game, 2);
  EXPECT_EQ(game.ai.ActiveParams, BuiltInParams(kStonewall));
}

TEST_F(CustomPersonality, ReadAfreshAtEveryDecision) {
  Personality(1, kFirstCustom);
  WriteCustom(1, {"TieBreakChance = 0.3"});
  LoadPersonality(game, 1);
  EXPECT_EQ(game.ai.ActiveParams[TieBreakChance], 0.3);
  // Rewriting the file between two loads shows that no values are kept from the first.
  WriteCustom(1, {"TieBreakChance = 0.6"});
  LoadPersonality(game, 1);
  EXPECT_EQ(game.ai.ActiveParams[TieBreakChance], 0.6);
}

TEST_F(CustomPersonality, OtherPlayersAndUnknownNumbersGetTheirSets) {
  Personality(2, kParanoid);
  LoadPersonality(game, 2);
  EXPECT_EQ(game.ai.ActiveParams, BuiltInParams(kParanoid));
  // Neither slot 0 nor personality 77 has a set of its own, and both fall back to Stonewall.
  // Another set is in force before each load, so the fallback has to overwrite it.
  LoadPersonality(game, 0);
  EXPECT_EQ(game.ai.ActiveParams, BuiltInParams(kStonewall));
  Personality(2, 77);
  game.ai.ActiveParams = BuiltInParams(kBully);
  LoadPersonality(game, 2);
  EXPECT_EQ(game.ai.ActiveParams, BuiltInParams(kStonewall));
}

}  // namespace
}  // namespace tumbra::testing
