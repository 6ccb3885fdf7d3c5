// The signature of what the game decides: eight seeded computer-only games on varied settings,
// played as "tumbra-cli play" plays them, folded into one 64-bit number with the outcome of each
// game and its final map. A change to the rules, the computer players, the map maker or the turn
// order that alters any game shows here, commit by commit.
//
// When a change is MEANT to alter what the game decides, the test fails and prints the new
// signature (and each game's outcome and own hash, to see which games changed): write it into
// kSignature below and say in the commit message why the games now play differently. A change
// that is not meant to alter the game must leave the number alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "app/game.h"
#include "storage_test_support.h"
#include "tools/cli/play_command.h"

namespace tumbra {
namespace {

constexpr std::uint64_t kSignature = 0x5286b6a0a7657952ULL;

// FNV-1a over 64-bit values, byte by byte from the lowest, so the number is the same on every
// machine and with every standard library.
class Fnv1a {
 public:
  void Add(std::int64_t value) {
    auto v = static_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i) {
      hash_ ^= v & 0xff;
      hash_ *= 1099511628211ULL;
      v >>= 8;
    }
  }
  std::uint64_t Value() const { return hash_; }

 private:
  std::uint64_t hash_ = 14695981039346656037ULL;
};

using Settings = std::vector<std::pair<std::int16_t GameSettings::*, std::int16_t>>;

struct SignatureGame {
  std::uint64_t seed;
  std::int32_t maxRounds;
  std::vector<int> personalities;  // 1 Stonewall, 2 Bully, 3 Moose, 4 Ahab, 5 Paranoid, 6 Clyde
  Settings settings;
};

// Small maps and round limits keep the eight games short; between them they try every rule that
// decides something: how troops start and arrive, ships and ports, what a conquered HQ brings,
// events, who moves first, HQs chosen or given, two and six seats and one personality twice.
const std::vector<SignatureGame>& SignatureGames() {
  using S = GameSettings;
  static const std::vector<SignatureGame> games = {
      {101, 40, {1, 2, 3, 4, 5, 6}, {{&S::Resolution, 1}, {&S::CountrySize, 150}}},
      {202, 50, {2, 3, 4},
       {{&S::Resolution, 1}, {&S::CountrySize, 120}, {&S::Conquer, 5}, {&S::Ports, 4},
        {&S::Ships, 1}, {&S::Events, 3}}},
      {303, 40, {1, 5, 6, 2},
       {{&S::Resolution, 1}, {&S::CountrySize, 140}, {&S::HQSelect, 2}, {&S::InitTroopPl, 1},
        {&S::BonusTroops, 5}, {&S::InitTroopCt, 3}, {&S::FirstTurn, 7}}},
      {404, 30, {6, 4},
       {{&S::Resolution, 2}, {&S::CountrySize, 150}, {&S::Conquer, 3}, {&S::FirstTurn, 4},
        {&S::Islands, 3}, {&S::LandPct, 50}}},
      {505, 35, {3, 1, 5, 4, 6},
       {{&S::Resolution, 1}, {&S::CountrySize, 110}, {&S::InitTroopPl, 5}, {&S::BonusTroops, 0},
        {&S::Ships, 4}, {&S::Ports, 1}, {&S::Events, 2}, {&S::CountryShapes, 100}}},
      {606, 45, {2, 2, 1},
       {{&S::Resolution, 1}, {&S::CountrySize, 130}, {&S::Conquer, 4}, {&S::HQSelect, 2},
        {&S::BonusTroops, 2}, {&S::InitTroopCt, 1}, {&S::CountryProportions, 70}}},
      {707, 40, {6, 5, 4, 3, 2, 1},
       {{&S::Resolution, 1}, {&S::CountrySize, 120}, {&S::Conquer, 1}, {&S::Ports, 3},
        {&S::Ships, 2}, {&S::InitTroopPl, 2}, {&S::Islands, 1}, {&S::LandPct, 85}}},
      {808, 20, {4, 1, 2},
       {{&S::Resolution, 3}, {&S::CountrySize, 150}, {&S::InitTroopPl, 4}, {&S::BonusTroops, 4},
        {&S::Events, 1}, {&S::FirstTurn, 2}, {&S::MinLakeSize, 0}}},
  };
  return games;
}

cli::PlayOptions OptionsFor(const SignatureGame& sg, const std::string& programFolder) {
  cli::PlayOptions o;
  o.seed = sg.seed;
  o.maxRounds = sg.maxRounds;
  o.personalities = sg.personalities;
  o.settings = sg.settings;
  o.programFolder = programFolder;
  return o;
}

// The outcome, then the map's size, every country's owner, troops and type (port, HQ), then the
// player table (without the names, which are only shown).
void AddGame(Fnv1a& h, const Game& g, const cli::GameOutcome& outcome) {
  const Map& m = *g.map;
  h.Add(outcome.winner);
  h.Add(outcome.rounds);
  h.Add(m.Xsize());
  h.Add(m.Ysize());
  h.Add(m.NumberOfCountries());
  for (int c = 1; c <= m.NumberOfCountries(); ++c) {
    h.Add(m.Owner(c));
    h.Add(m.TroopCount(c));
    h.Add(m.CountryType(c));
  }
  for (int slot = 1; slot <= kNumSlots; ++slot) {
    const Player& p = g.state.Players[slot];
    h.Add(p.PlayerKind);
    h.Add(p.PlayerColor);
    h.Add(p.PlayerPersonality);
    h.Add(p.PlayerCountries);
    h.Add(p.PlayerTroops);
  }
}

std::string Hex(std::uint64_t v) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%016llxULL", static_cast<unsigned long long>(v));
  return text;
}

TEST(GameSignature, EightSeededGamesPlayAsTheyDidWhenTheNumberWasWritten) {
  testing::TempFolder folder;
  Fnv1a signature;
  std::string report;
  int won = 0;
  for (const SignatureGame& sg : SignatureGames()) {
    const cli::PlayOptions o = OptionsFor(sg, folder.Root().string());
    const std::string which = "seed " + std::to_string(sg.seed);
    std::ostringstream messages;
    bool loaded = false;
    bool finished = false;
    const cli::GameOutcome outcome =
        cli::PlayGame(o, 1, messages, loaded, [&](const Game& g, const cli::GameOutcome& end) {
          finished = true;
          Fnv1a one;
          AddGame(one, g, end);
          AddGame(signature, g, end);
          report += which + ": winner " + std::to_string(end.winner) + " rounds " +
                    std::to_string(end.rounds) + " hash " + Hex(one.Value()) + "\n";
        });
    ASSERT_TRUE(loaded) << which;
    ASSERT_EQ(outcome.fault, "") << which;
    ASSERT_TRUE(finished) << which;
    EXPECT_EQ(messages.str(), "") << which;
    won += outcome.winner != 0;
  }
  // Both endings are in the signature: games won, and games stopped at their round limit.
  EXPECT_GT(won, 0) << report;
  EXPECT_LT(won, static_cast<int>(SignatureGames().size())) << report;
  EXPECT_EQ(Hex(signature.Value()), Hex(kSignature))
      << "the seeded games play differently now:\n"
      << report;
}

}  // namespace
}  // namespace tumbra
