#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/random.h"
#include "map/map.h"
#include "map_text.h"
#include "map/names.h"
#include "map/place_naming.h"

namespace tumbra {
namespace {

constexpr std::array<std::string_view, 10> kLeadingWords = {
    "Upper", "Lower", "Old", "New", "San", "Costa", "North", "South", "East", "West"};
constexpr std::array<std::string_view, 6> kVowelEndings = {"tia", "lia", "way",
                                                           "land", "ton", "burg"};
constexpr std::array<std::string_view, 6> kConsonantEndings = {"ary", "age", "ia",
                                                               "any", "ica", "ania"};
// The letter weights A..Z as the game defines them; the share tests derive their odds from it.
constexpr std::array<int, 26> kWeights = {9, 2, 2, 4, 12, 2, 3, 2, 9, 1, 1, 4, 2,
                                          6, 8, 2, 1, 6, 4, 6, 4, 2, 2, 1, 2, 1};

bool IsConsonant(char c) { return std::string_view("AEIOU").find(c) == std::string_view::npos; }

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Why an upper-case word breaks the building or rejection rules, or "" when it keeps them all.
std::string WordFault(const std::string& w, int minLetters, int maxLetters) {
  const int n = static_cast<int>(w.size());
  if (n < minLetters || n > maxLetters) return "length";
  if (!std::all_of(w.begin(), w.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) {
    return "not a letter";
  }
  if (n < 2) return "";
  const char first = w[0];
  const char second = w[1];
  if (first == second) return "doubled first letter";
  if ((second == 'S' || second == 'D') && IsConsonant(first)) return "consonant before S/D";
  if (std::string_view("TKMNPC").find(second) != std::string_view::npos && IsConsonant(first) &&
      first != 'S') {
    return "consonant before TKMNPC";
  }
  if (first == 'Y' && IsConsonant(second)) return "Y and a consonant";
  if (w.ends_with("QU")) return "ends in QU";
  for (std::string_view pair : {"IW", "IY", "YI", "UW", "UY", "UH", "IH"}) {
    if (w.find(pair) != std::string::npos) return "contains " + std::string(pair);
  }
  if (w.starts_with("IL") || first == 'X') return "bad opening";
  for (int i = 0; i + 1 < n; ++i) {
    if (w[i] == 'Q' && w[i + 1] != 'U') return "Q without U";
  }
  return "";
}

// Why a name cannot be read as [leading word + " "] + word + [ending] under the rules, or "".
// An ending is ambiguous with the word's own letters ("...AQIA" or "...AQ" + "ia"), so the name
// passes when any reading keeps every rule.
std::string NameFault(const std::string& name, int minLetters, int maxLetters, bool allowPrefix) {
  std::string rest = name;
  const std::size_t blank = name.find(' ');
  if (blank != std::string::npos) {
    if (!allowPrefix) return "leading word where none is allowed";
    const std::string lead = name.substr(0, blank);
    if (std::find(kLeadingWords.begin(), kLeadingWords.end(), lead) == kLeadingWords.end()) {
      return "unknown leading word";
    }
    rest = name.substr(blank + 1);
  }
  if (rest.empty() || !std::isupper(static_cast<unsigned char>(rest[0])) ||
      !std::all_of(rest.begin() + 1, rest.end(),
                   [](char c) { return std::islower(static_cast<unsigned char>(c)); })) {
    return "case";
  }
  const std::string upper = Upper(rest);

  std::string faults;
  const auto tryReading = [&](const std::string& word, std::string_view ending) {
    std::string fault = WordFault(word, minLetters, maxLetters);
    if (fault.empty() && !word.empty()) {
      const char last = word.back();
      const bool afterConsonant = IsConsonant(last) && last != 'Y';
      const auto& endings = afterConsonant ? kConsonantEndings : kVowelEndings;
      const bool clustered =
          word.size() >= 2 && IsConsonant(word[word.size() - 2]) && IsConsonant(last);
      if (ending.empty() && (word.size() < 4 || clustered)) fault = "no ending";
      if (!ending.empty() && std::find(endings.begin(), endings.end(), ending) == endings.end()) {
        fault = "wrong kind of ending";
      }
    }
    if (fault.empty()) return true;
    faults += "[" + word + "+" + std::string(ending) + ": " + fault + "]";
    return false;
  };
  if (tryReading(upper, "")) return "";
  for (const auto* endings : {&kVowelEndings, &kConsonantEndings}) {
    for (std::string_view ending : *endings) {
      const std::string tail = Upper(std::string(ending));
      if (upper.size() > tail.size() && upper.ends_with(tail) &&
          tryReading(upper.substr(0, upper.size() - tail.size()), ending)) {
        return "";
      }
    }
  }
  return faults;
}

enum class Form { Plain, Island, Sea, Lake };

// Which family of forms a place name carries. A word never holds a blank, so the forms cannot
// be confused with one another or with a leading word.
Form FormOf(const std::string& name) {
  if (name.ends_with(" Isle") || name.ends_with(" Island") || name.starts_with("The Isle of ")) {
    return Form::Island;
  }
  if (name.ends_with(" Ocean") || name.ends_with(" Harbor") || name.ends_with(" Bay") ||
      name.starts_with("The Bay of ")) {
    return Form::Sea;
  }
  if (name.ends_with(" Lake") || name.starts_with("Lake ") || name.ends_with(" Vista") ||
      name.ends_with(" Sea") || name.starts_with("The Sea of ")) {
    return Form::Lake;
  }
  return Form::Plain;
}

// The word inside an island or water form: what is left without the form's own words.
std::string WordOf(const std::string& name) {
  for (std::string_view lead : {"The Isle of ", "The Bay of ", "The Sea of ", "Lake "}) {
    if (name.starts_with(lead)) return name.substr(lead.size());
  }
  const std::size_t blank = name.rfind(' ');
  return blank == std::string::npos ? name : name.substr(0, blank);
}

class NamesTest : public ::testing::Test {
 protected:
  NamesTest() { SetupNames(tables); }

  Map NamedMap(const std::vector<std::string>& rows, std::uint64_t seed) const {
    Map map = maptext::MapFromText(rows);
    EXPECT_TRUE(map.BuildNeighbors());
    Random rng(seed);
    NamePlaces(map, tables, rng, {});
    return map;
  }

  NameTables tables;
};

TEST_F(NamesTest, PickLetterFollowsTheLetterWeights) {
  // A letter repeated in the pool counts each time: "HZZZ" gives Z 3 of every 5 draws, not 1
  // of 2. The full alphabet pins every weight of the table.
  for (std::string_view pool : {"HZZZ", "AEIOU", "QU", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"}) {
    int sum = 0;
    for (char c : pool) sum += kWeights[c - 'A'];
    const int draws = 200000;
    std::map<std::string, int> seen;
    Random rng(42);
    for (int i = 0; i < draws; ++i) ++seen[PickLetter(tables, rng, pool)];
    std::set<char> letters(pool.begin(), pool.end());
    EXPECT_EQ(seen.size(), letters.size()) << pool;
    for (char c : letters) {
      const double expected =
          static_cast<double>(kWeights[c - 'A'] * std::count(pool.begin(), pool.end(), c)) / sum;
      EXPECT_NEAR(static_cast<double>(seen[std::string(1, c)]) / draws, expected, 0.004)
          << pool << " letter " << c;
    }
  }
}

TEST_F(NamesTest, PickLetterTakesTheFirstFractionAtOrAboveTheDraw) {
  // Seeds whose first draw lands exactly on a fraction. "SH" has S at 4/6, which as a float
  // rounds up to exactly that draw: only a float fraction compared with <= gives S. "BC" splits
  // at 0.5, exact in any precision.
  struct Case {
    std::uint64_t seed;
    std::uint64_t rawDraw;
    std::string_view pool;
    std::string letter;
  };
  const Case cases[] = {
      {906582, 11184811, "SH", "S"},
      {1144774, 8388608, "BC", "B"},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(Random(c.seed).Next() >> 40, c.rawDraw) << "fixture seed " << c.seed;
    Random rng(c.seed);
    EXPECT_EQ(PickLetter(tables, rng, c.pool), c.letter) << c.pool;
  }
}

TEST_F(NamesTest, EveryWordKeepsTheBuildingAndRejectionRules) {
  struct Case {
    int minLetters;
    int maxLetters;
    bool allowPrefix;
  };
  // 2..3 letters: every word must carry an ending.
  const Case cases[] = {{2, 6, true}, {2, 6, false}, {2, 3, false}, {5, 6, true}};
  for (const Case& c : cases) {
    Random rng(2024);
    bool sawQ = false;
    for (int i = 0; i < 2000; ++i) {
      const std::string name = MakeName(tables, rng, c.minLetters, c.maxLetters, c.allowPrefix, {});
      sawQ = sawQ || name.find_first_of("Qq") != std::string::npos;
      ASSERT_EQ(NameFault(name, c.minLetters, c.maxLetters, c.allowPrefix), "")
          << name << " from " << c.minLetters << ".." << c.maxLetters;
    }
    EXPECT_TRUE(sawQ) << "the Q rule was never exercised";
  }
}

TEST_F(NamesTest, LeadingWordOnAboutOneNameInEightAndEveryWordUsed) {
  Random rng(7);
  const int names = 4000;
  std::map<std::string, int> leads;
  int withLead = 0;
  for (int i = 0; i < names; ++i) {
    const std::string name = MakeName(tables, rng, 2, 6, true, {});
    const std::size_t blank = name.find(' ');
    if (blank == std::string::npos) continue;
    ++withLead;
    ++leads[name.substr(0, blank)];
  }
  EXPECT_NEAR(static_cast<double>(withLead) / names, 0.13, 0.03);
  EXPECT_EQ(leads.size(), kLeadingWords.size());
}

TEST_F(NamesTest, LeadingWordTestComparesInFloats) {
  // The word and ending take the same draws with or without a leading word, so the draw after
  // them decides it. For this seed it is exactly 0.13f, which is not below 0.13f in floats but
  // is below 0.13 in doubles.
  const std::uint64_t seed = 7800034;
  Random probe(seed);
  MakeName(tables, probe, 2, 6, false, {});
  ASSERT_EQ(probe.Next() >> 40, 2181038u) << "fixture seed";
  ASSERT_EQ(static_cast<float>(2181038 / 16777216.0), 0.13f);

  Random rng(seed);
  const std::string name = MakeName(tables, rng, 2, 6, true, {});
  EXPECT_EQ(name.find(' '), std::string::npos) << name;
}

TEST_F(NamesTest, HandSteppedSeedsPinTheDrawOrder) {
  // Worked through by hand from the seeds' draws:
  // seed 339: .666 -> R; .465 -> 3 more letters.
  //   R alone: .099 < .2 -> vowel pool, .130 -> A.  A after R: .455 < .9 -> consonant pool,
  //   .306 * 53 = 16.2 -> K.  K after A: .488 -> K's pool, .892 * 31 = 27.7 -> T.  RAKT.
  //   Ending: .031 < .15, after T -> Int(.160 * 6) + 17 = "ary".  Lead: .032 < .13,
  //   Int(.257 * 10) + 1 = "Old".  12 draws.
  // seed 226: .629 -> Q; .590 -> 3 more.  Q alone: .257 -> Q's pool "U", .517 -> U.
  //   U after Q: .709 < .9 but the word ends in QU -> U's pool "AEI", .713 * 30 = 21.4 -> I.
  //   I after U: .971 * 44 = 42.7 -> T.  QUIT.  Ending: .031, Int(.289 * 6) + 17 = "age".
  //   Lead: .048, Int(.936 * 10) + 1 = "West".  11 draws.
  // seed 152: .049 -> B; .626 -> 4 more.  B alone: .630 -> B's pool, .300 * 18 = 5.4 -> L.
  //   L after B: .868 * 42 = 36.4 -> O.  O after L: .607 < .9, .429 * 53 = 22.7 -> M.
  //   M after O: .030 < .2 -> vowel pool, .502 * 42 = 21.1 -> I.  BLOMI.  Ending: .595, five
  //   letters and no cluster -> none, and no second draw.  Lead: .039, Int(.748 * 10) + 1 =
  //   "South".  12 draws.
  // The letter step is announced before its draws.
  struct Case {
    std::uint64_t seed;
    std::string name;
    int draws;
    std::vector<int> stepsAfterDraws;
  };
  const Case cases[] = {
      {339, "Old Raktary", 12, {2, 4, 6}},
      {226, "West Quitage", 11, {2, 4, 6}},
      {152, "South Blomi", 12, {2, 4, 5, 7}},
  };
  for (const Case& c : cases) {
    std::vector<std::uint64_t> sequence;
    Random fresh(c.seed);
    for (int i = 0; i < 64; ++i) sequence.push_back(fresh.Next());
    const auto drawsSoFar = [&](const Random& rng) {
      Random probe = rng;
      const std::uint64_t next = probe.Next();
      return static_cast<int>(std::find(sequence.begin(), sequence.end(), next) - sequence.begin());
    };

    Random rng(c.seed);
    std::vector<int> steps;
    const std::string name =
        MakeName(tables, rng, 2, 6, true, [&] { steps.push_back(drawsSoFar(rng)); });
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(drawsSoFar(rng), c.draws) << c.name;
    EXPECT_EQ(steps, c.stepsAfterDraws) << c.name;
  }
}

TEST_F(NamesTest, LetterStepRunsOncePerLetterOfEveryAttempt) {
  // With a fixed length every attempt takes length - 1 steps, rejected attempts included.
  for (int letters = 1; letters <= 6; ++letters) {
    Random rng(99);
    bool sawRetry = false;
    for (int i = 0; i < 300; ++i) {
      int steps = 0;
      const std::string name = MakeName(tables, rng, letters, letters, false, [&] { ++steps; });
      if (letters == 1) {
        ASSERT_EQ(steps, 0) << name;
        continue;
      }
      ASSERT_GE(steps, letters - 1) << name;
      ASSERT_EQ(steps % (letters - 1), 0) << name;
      sawRetry = sawRetry || steps > letters - 1;
    }
    if (letters > 1) {
      EXPECT_TRUE(sawRetry) << letters << " letters: no word was ever rejected";
    }
  }
}

TEST_F(NamesTest, SameSeedSameNames) {
  const std::vector<std::string> rows = {"aaaaaa", "a1122a", "a3b24a", "aaaaaa"};
  const Map first = NamedMap(rows, 5);
  const Map again = NamedMap(rows, 5);
  const Map other = NamedMap(rows, 6);
  bool differs = false;
  for (int c = 1; c <= first.NumberOfCountries(); ++c) {
    EXPECT_EQ(first.CountryName(c), again.CountryName(c));
    differs = differs || first.CountryName(c) != other.CountryName(c);
  }
  for (int w = 1; w <= first.NumberOfWaters(); ++w) {
    EXPECT_EQ(first.WaterName(w), again.WaterName(w));
    differs = differs || first.WaterName(w) != other.WaterName(w);
  }
  EXPECT_TRUE(differs) << "another seed gave the very same names";
}

TEST_F(NamesTest, IslandIsACountryTouchingOneBodyOfWaterOnly) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    bool island;
  };
  const Case cases[] = {
      {"one lake all round", {"22222", "2aaa2", "2a1a2", "2aaa2", "22222"}, true},
      {"open sea all round", {"aaa", "a1a", "aaa"}, true},
      {"two waters", {"aaabbb", "aa11bb", "aaabbb"}, false},
      {"a water and a country", {"aaaa", "a12a", "aaaa"}, false},
      {"land only", {"112", "112"}, false},
      {"no neighbour at all", {"1"}, false},
  };
  for (const Case& c : cases) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      const Map map = NamedMap(c.rows, seed);
      const std::string& name = map.CountryName(1);
      EXPECT_EQ(FormOf(name) == Form::Island, c.island) << c.what << ": " << name;
      const std::string fault = c.island ? NameFault(WordOf(name), 2, 6, false)
                                         : NameFault(name, 2, 6, true);
      EXPECT_EQ(fault, "") << c.what << ": " << name;
    }
  }
}

TEST_F(NamesTest, SeaTouchesTheEdgeOfTheUsedGridAndTheRestAreLakes) {
  // 'a' is always an inland lake; 'b' moves. The map is smaller than the full grid, so its last
  // row and column are the edge. Water 3 is the extra entry that no cell uses.
  struct Case {
    const char* where;
    std::vector<std::string> rows;
    bool bIsSea;
  };
  const Case cases[] = {
      {"top row", {"111b111", "1111111", "11a1111", "1111111", "1111111"}, true},
      {"bottom row", {"1111111", "1111111", "11a1111", "1111111", "111b111"}, true},
      {"left column", {"1111111", "1111111", "b1a1111", "1111111", "1111111"}, true},
      {"right column", {"1111111", "1111111", "11a111b", "1111111", "1111111"}, true},
      {"far corner", {"1111111", "1111111", "11a1111", "1111111", "111111b"}, true},
      {"inland", {"1111111", "1111bb1", "11a1bb1", "1111111", "1111111"}, false},
  };
  for (const Case& c : cases) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      const Map map = NamedMap(c.rows, seed);
      ASSERT_EQ(map.NumberOfWaters(), 3);
      EXPECT_EQ(FormOf(map.WaterName(1)), Form::Lake) << c.where << ": " << map.WaterName(1);
      EXPECT_EQ(FormOf(map.WaterName(2)), c.bIsSea ? Form::Sea : Form::Lake)
          << c.where << ": " << map.WaterName(2);
      EXPECT_EQ(FormOf(map.WaterName(3)), Form::Lake) << c.where << ": " << map.WaterName(3);
      for (int w = 1; w <= 3; ++w) {
        EXPECT_EQ(NameFault(WordOf(map.WaterName(w)), 2, 6, false), "") << map.WaterName(w);
      }
    }
  }
}

TEST_F(NamesTest, MapWithoutWaterStillNamesItsOneSpareEntryAsALake) {
  const Map map = NamedMap({"1122", "1122"}, 3);
  ASSERT_EQ(map.NumberOfWaters(), 1);
  EXPECT_EQ(FormOf(map.WaterName(1)), Form::Lake) << map.WaterName(1);
}

// The forms by the drawn k, as text before and after the word.
struct FormText {
  std::string_view before;
  std::string_view after;
};
constexpr std::array<FormText, 3> kIslandForms = {
    {{"", " Isle"}, {"", " Island"}, {"The Isle of ", ""}}};
constexpr std::array<FormText, 7> kSeaForms = {{{"", " Ocean"},
                                                {"", " Harbor"},
                                                {"", " Harbor"},
                                                {"", " Bay"},
                                                {"", " Bay"},
                                                {"The Bay of ", ""},
                                                {"The Bay of ", ""}}};
constexpr std::array<FormText, 11> kLakeForms = {{{"", " Lake"},
                                                  {"", " Lake"},
                                                  {"", " Lake"},
                                                  {"Lake ", ""},
                                                  {"Lake ", ""},
                                                  {"Lake ", ""},
                                                  {"", " Vista"},
                                                  {"", " Sea"},
                                                  {"", " Sea"},
                                                  {"The Sea of ", ""},
                                                  {"The Sea of ", ""}}};

TEST_F(NamesTest, PlacesAreNamedInOrderWordFirstThenForm) {
  // Country 1 is an island in lake b; country 2 rings b and touches the sea a. Expected: country
  // 1, country 2, then waters 3 (the spare), 2 and 1, each word made before its form is drawn.
  const std::vector<std::string> rows = {"aaaaaaa", "a22222a", "a2bbb2a", "a2b1b2a",
                                         "a2bbb2a", "a22222a", "aaaaaaa"};
  std::set<int> islandKs, seaKs, lakeKs;
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    Map map = maptext::MapFromText(rows);
    ASSERT_TRUE(map.BuildNeighbors());
    Random rng(seed);
    int steps = 0;
    NamePlaces(map, tables, rng, [&] { ++steps; });

    Random replay(seed);
    int replaySteps = 0;
    const auto word = [&](bool prefix) {
      return MakeName(tables, replay, 2, 6, prefix, [&] { ++replaySteps; });
    };
    const auto formed = [&](const std::string& w, const auto& forms, std::set<int>& ks) {
      const int k = Int(replay.Draw() * static_cast<double>(forms.size()));
      ks.insert(k);
      return std::string(forms[k].before) + w + std::string(forms[k].after);
    };
    const std::string island = word(false);
    EXPECT_EQ(map.CountryName(1), formed(island, kIslandForms, islandKs));
    EXPECT_EQ(map.CountryName(2), word(true));
    const std::string spare = word(false);
    EXPECT_EQ(map.WaterName(3), formed(spare, kLakeForms, lakeKs));
    const std::string lake = word(false);
    EXPECT_EQ(map.WaterName(2), formed(lake, kLakeForms, lakeKs));
    const std::string sea = word(false);
    EXPECT_EQ(map.WaterName(1), formed(sea, kSeaForms, seaKs));
    EXPECT_EQ(rng.Next(), replay.Next()) << "seed " << seed << ": a draw too many or too few";
    EXPECT_EQ(steps, replaySteps);
  }
  EXPECT_EQ(islandKs.size(), kIslandForms.size());
  EXPECT_EQ(seaKs.size(), kSeaForms.size());
  EXPECT_EQ(lakeKs.size(), kLakeForms.size());
}

}  // namespace
}  // namespace tumbra
