/*
 * Turns the running game into the text of a saved-game file and puts that text on disk.
 * GameDataText reads the state, map, statistics, generator and log without changing them and
 * appends line after line to one string. WriteGameData builds that string completely before the
 * file is touched. Most entries are a key and a list of bare numbers, so the order of the fields
 * is part of the file format.
 */
#include "storage/game_file_write.h"

#include <bit>
#include <optional>

#include "base/program_info.h"
#include "rules/game_core.h"
#include "storage/file_error.h"
#include "storage/text_file.h"

namespace tumbra {

namespace {

constexpr const char* kWriteTag = "WriteGameData - ";
constexpr const char* kLineEnd = "\r\n";

// The fold runs left to right and puts a comma before a number once out holds something: Joined(3,
// -1, 20) gives "3,-1,20".
template <typename... Numbers>
std::string Joined(Numbers... numbers) {
  std::string out;
  ((out += (out.empty() ? "" : ",") + std::to_string(numbers)), ...);
  return out;
}

// A line break inside a text would end its entry early.
std::string OneLine(std::string text) {
  // Each break character becomes one blank, so the length stays the same and a CR LF pair leaves
  // two blanks.
  for (char& ch : text)
    if (ch == '\r' || ch == '\n') ch = ' ';
  return text;
}

}  // namespace

// Turn and phase come from the caller, not from the state. g.map is dereferenced unchecked, so a
// map must be loaded.
std::string GameDataText(const GameCore& g, std::int16_t turn, std::int16_t phase) {
  const GameState& s = g.state;
  const Map& map = *g.map;
  std::string out;
  auto line = [&out](const std::string& text) { out += text + kLineEnd; };

  line(std::string(";") + kProgramCredit);
  line(std::string(";") + kWebAddress);
  line(std::string(";") + kSupportEmail);
  line("");
  line("{Map Path}");
  line(map.MapName);
  line("MatchToStamp=" + map.MapStamp);
  line("");
  line("{Game Data}");
  line("Turn=" + std::to_string(turn));
  line("Phase=" + std::to_string(phase));
  line("TurnCounter=" + std::to_string(s.TurnCounter));
  line("");
  line("{Country Data}");
  for (int c = 1; c <= map.NumberOfCountries(); ++c)
    line("C" + std::to_string(c) + "=" +
         Joined(map.Owner(c), map.TroopCount(c), map.CountryType(c), map.CountryColor(c)));
  line("");
  line("{Player Data}");
  for (int p = 1; p <= kNumSlots; ++p)
    line("Player" + std::to_string(p) + "=" +
         Joined(s.Players[p].PlayerCountries, s.Players[p].PlayerTroops));
  line("");
  line("{Statistics}");
  const Statistics& st = g.stats;
  for (int p = 1; p <= kNumSlots; ++p) {
    std::string row;
    // Four numbers for each victim, grouped by victim: with six slots a row has 24 fields, and the
    // figures against player 3 start at field (3 - 1) * 4 + 1 = 9.
    for (int q = 1; q <= kNumSlots; ++q) {
      row += (q == 1 ? "" : ",") + Joined(st.StatAttacked[p][q], st.StatOvertaken[p][q],
                                           st.StatKilled[p][q], st.StatDefeated[p][q]);
    }
    line("STAT" + std::to_string(p) + "=" + row);
  }

  // What a reader that goes by the keys above passes over, and what the next moves depend on.
  line("");
  line("{Resume Data}");
  const Random::State words = g.rng.GetState();
  line("Generator=" + Joined(words[0], words[1], words[2], words[3]));
  for (int p = 1; p <= kNumSlots; ++p) {
    const auto& f = s.PairFactor[p];
    // The six fields are spelled out, while the loop around them follows kNumSlots; a change to
    // the number of slots has to be made here by hand too.
    line("Grudges" + std::to_string(p) + "=" + Joined(f[1], f[2], f[3], f[4], f[5], f[6]));
  }
  const TurnFlags& fl = s.Flags;
  line("TurnFlags=" + Joined(int{fl.ReinforcementsPlaced}, int{fl.ActionTaken},
                             int{fl.MoveSourceChosen}, int{fl.MoveDone}, int{fl.PassPressed},
                             int{fl.RoomChecked}, int{fl.EventCheckedThisTurn}));
  line("MoveSource=" + std::to_string(s.MoveSource));
  line("EventPending=" + std::to_string(int{s.EventPending}));
  // The score as its bit pattern, so it comes back exactly.
  line("Thinking=" + Joined(g.ai.BestCountry, std::bit_cast<std::uint32_t>(g.ai.BestScore),
                            g.ai.LastAttackTarget));
  const StrengthResults& r = s.Strength;
  line("Strength=" + Joined(r.AttackStrength, r.DefendStrength, r.AttackLandCount,
                            r.AttackWaterCount, r.DefendLandCount, r.DefendWaterCount));
  // Number and seed go together: without a positive game number neither entry is written.
  if (s.RunGame > 0) {
    line("GameNumber=" + std::to_string(s.RunGame));
    line("GameSeed=" + std::to_string(s.RunSeed));
  }
  // The statistics chart: each round's countries, troops and scores (as bit patterns).
  for (const RoundFigures& r : g.stats.History) {
    // Grouped by figure, not by player as in the STAT rows: the round, then all countries, all
    // troops, all scores. With six slots that is 1 + 3 * 6 = 19 fields, and player 2's troops are
    // field 1 + 6 + 2 = 9.
    std::string figures = std::to_string(r.Round);
    for (int p = 1; p <= kNumSlots; ++p) figures += "," + std::to_string(r.Countries[p]);
    for (int p = 1; p <= kNumSlots; ++p) figures += "," + std::to_string(r.Troops[p]);
    for (int p = 1; p <= kNumSlots; ++p)
      figures += "," + std::to_string(std::bit_cast<std::uint32_t>(r.Score[p]));
    line("Round=" + figures);
  }
  // The game log, the sentence last so it may hold commas.
  for (const LogEntry& e : g.log)
    line("Log=" + Joined(e.round, e.player, static_cast<int>(e.kind)) + "," + OneLine(e.text));
  return out;
}

bool WriteGameData(GameCore& g, const std::string& path, std::int16_t turn, std::int16_t phase) {
  if (const std::optional<FileError> error =
          WriteFileReplacing(path, GameDataText(g, turn, phase))) {
    ShowFileError(g, kWriteTag, error->number, error->description);
    return false;
  }
  return true;
}

}  // namespace tumbra
