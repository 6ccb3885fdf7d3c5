#include "storage/game_file_read.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <climits>
#include <charconv>
#include <cstring>
#include <vector>

#include "map/map.h"
#include "rules/game_core.h"
#include "storage/file_error.h"
#include "storage/text_fields.h"

namespace tumbra {

namespace {

constexpr int kBadData = EINVAL;

constexpr int kMissingData = ENODATA;

// The grudges a computer player holds against another, as it keeps them.
constexpr std::int16_t kLowestGrudge = 1;
constexpr std::int16_t kHighestGrudge = 100;
// The last round the counter can still count past.
constexpr std::int32_t kLastRound = INT32_MAX - 1;
// Far above any score the formula gives, far below where a float loses whole numbers.
constexpr float kHighestScore = 1.0e6f;

// "Player", "STAT" and "Grudges" followed by a number: that number (which may lie outside the
// slots), or nothing when the key is another one.
std::optional<int> NumberAfter(const std::string& key, std::string_view head) {
  if (key.size() <= head.size() || key.compare(0, head.size(), head) != 0) return std::nullopt;
  int n = 0;
  for (std::size_t i = head.size(); i < key.size(); ++i) {
    if (key[i] < '0' || key[i] > '9') return std::nullopt;
    n = std::min(n * 10 + (key[i] - '0'), kNumSlots + 1);
  }
  return n;
}

bool IsSlot(int n) { return n >= 1 && n <= kNumSlots; }

// Comma fields in a value: a text without a comma is one field.
int FieldCount(const std::string& value) {
  return 1 + static_cast<int>(std::count(value.begin(), value.end(), ','));
}

// A whole field as an unsigned 64-bit number, nothing else in it.
std::optional<std::uint64_t> Unsigned64(std::string_view text) {
  std::uint64_t v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

// Reads `count` comma fields of a value with `read`; false when any does not fit.
template <typename T, typename Read>
bool Fields(const std::string& value, int count, Read read, T* out) {
  // Fewer fields would repeat the last one into the rest; a field past them is not read.
  if (FieldCount(value) < count) return false;
  for (int i = 1; i <= count; ++i) {
    const auto v = read(GetField(value, i));
    if (!v) return false;
    out[i - 1] = static_cast<T>(*v);
  }
  return true;
}

std::optional<std::int32_t> Number32(std::string_view t) { return ReadNumber32(t); }
std::optional<std::int16_t> Number16(std::string_view t) { return ReadNumber16(t); }

bool Flag(std::int32_t v) { return v != 0; }

bool ReadCountry(const std::string& key, const std::string& value, SavedGame& out) {
  const std::optional<std::int32_t> c = ReadNumber32(std::string_view(key).substr(1));
  if (!c || *c < 1 || *c > Map::kMaxCountries) return false;
  std::int32_t f[4];
  if (!Fields(value, 4, Number32, f)) return false;
  // Owner a slot or neutral, a troop count within the cap, the two type bits, a colour of the
  // table.
  if (f[0] < 0 || f[0] > kNumSlots || f[1] < 0 || f[1] > kTroopCap || f[2] < 0 || f[2] > 3 ||
      f[3] < 0 || f[3] > kNumColors)
    return false;
  out.countries[*c] = {static_cast<std::int16_t>(f[0]), f[1], static_cast<std::int16_t>(f[2]),
                       f[3]};
  return true;
}

bool ReadStatRow(int slot, const std::string& value, SavedGame& out) {
  if (FieldCount(value) < 4 * kNumSlots) return false;
  SavedStatRow row;
  for (int q = 1; q <= kNumSlots; ++q) {
    std::int32_t f[3];
    std::int16_t defeated[1];
    const int first = 4 * q - 3;
    for (int i = 0; i < 3; ++i) {
      const auto v = ReadNumber32(GetField(value, first + i));
      if (!v) return false;
      f[i] = *v;
    }
    if (!Fields(GetField(value, first + 3), 1, Number16, defeated)) return false;
    row.attacked[q] = f[0];
    row.overtaken[q] = f[1];
    row.killed[q] = f[2];
    row.defeated[q] = defeated[0];
  }
  out.stats[slot] = row;
  return true;
}

// One round of the statistics chart: the round, then every slot's countries, troops and score
// (its bit pattern). A slot that was not in the game scores -1.
bool ReadRound(const std::string& value, ResumeEntries& r) {
  constexpr int kCount = 1 + 3 * kNumSlots;
  std::uint64_t f[kCount];
  if (FieldCount(value) != kCount) return false;
  for (int i = 0; i < kCount; ++i) {
    const std::optional<std::uint64_t> v = Unsigned64(GetField(value, i + 1));
    if (!v || *v > UINT32_MAX) return false;
    f[i] = *v;
  }
  RoundFigures figures;
  if (f[0] < 1 || f[0] > static_cast<std::uint64_t>(kLastRound)) return false;
  figures.Round = static_cast<std::int32_t>(f[0]);
  for (int p = 1; p <= kNumSlots; ++p) {
    const std::uint64_t countries = f[p];
    const std::uint64_t troops = f[kNumSlots + p];
    const float score = std::bit_cast<float>(static_cast<std::uint32_t>(f[2 * kNumSlots + p]));
    if (countries > Map::kMaxCountries ||
        troops > static_cast<std::uint64_t>(Map::kMaxCountries) * kTroopCap)
      return false;
    if (!(score == -1.0f || (score >= 0.0f && score <= kHighestScore))) return false;
    figures.Countries[p] = static_cast<std::int32_t>(countries);
    figures.Troops[p] = static_cast<std::int32_t>(troops);
    figures.Score[p] = score;
  }
  // Rounds come oldest first, one entry each.
  if (!r.history.empty() && r.history.back().Round >= figures.Round) return false;
  r.history.push_back(figures);
  return true;
}

// One line of the game log: its round, the slot it concerns, its kind, then the sentence, which
// may hold commas of its own.
bool ReadLogEntry(const std::string& value, ResumeEntries& r) {
  if (FieldCount(value) < 4) return false;
  const auto round = ReadNumber32(GetField(value, 1));
  const auto player = ReadNumber32(GetField(value, 2));
  const auto kind = ReadNumber32(GetField(value, 3));
  if (!round || !player || !kind) return false;
  if (*round < 0 || *round > kLastRound || !IsSlot(*player) ||
      *kind < static_cast<int>(LogKind::Event) || *kind > static_cast<int>(LogKind::Winner))
    return false;
  if (!r.log.empty() && r.log.back().round > *round) return false;
  std::size_t textStart = 0;
  for (int commas = 0; commas < 3; ++commas) textStart = value.find(',', textStart) + 1;
  r.log.push_back({*round, *player, static_cast<LogKind>(*kind), value.substr(textStart)});
  return true;
}

// The entries this program adds; false for one that is present but damaged.
bool ReadResumeEntry(const std::string& key, const std::string& value, ResumeEntries& r,
                     bool& known) {
  known = true;
  if (key == "Generator") {
    Random::State words{};
    if (!Fields(value, 4, Unsigned64, words.data())) return false;
    if (words == Random::State{}) return false;
    r.generator = words;
  } else if (const std::optional<int> slot = NumberAfter(key, "Grudges")) {
    if (!IsSlot(*slot)) return false;
    std::array<std::int16_t, kNumSlots + 1> row{};
    if (!Fields(value, kNumSlots, Number16, row.data() + 1)) return false;
    for (int v = 1; v <= kNumSlots; ++v)
      if (row[v] < kLowestGrudge || row[v] > kHighestGrudge) return false;
    r.grudges[*slot] = row;
  } else if (key == "TurnFlags") {
    std::int32_t f[7];
    if (!Fields(value, 7, Number32, f)) return false;
    r.flags = TurnFlags{Flag(f[0]), Flag(f[1]), Flag(f[2]), Flag(f[3]),
                        Flag(f[4]), Flag(f[5]), Flag(f[6])};
  } else if (key == "MoveSource") {
    const auto v = ReadNumber32(value);
    if (!v) return false;
    r.moveSource = *v;
  } else if (key == "EventPending") {
    const auto v = ReadNumber32(value);
    if (!v) return false;
    r.eventPending = Flag(*v);
  } else if (key == "Thinking") {
    if (FieldCount(value) < 3) return false;
    std::int32_t f[2];
    std::uint64_t bits[1];
    if (!Fields(GetField(value, 1) + "," + GetField(value, 3), 2, Number32, f)) return false;
    if (!Fields(GetField(value, 2), 1, Unsigned64, bits) || bits[0] > UINT32_MAX) return false;
    r.thinking = SavedThinking{f[0], std::bit_cast<float>(static_cast<std::uint32_t>(bits[0])),
                               f[1]};
  } else if (key == "Strength") {
    std::int32_t f[6];
    if (!Fields(value, 6, Number32, f)) return false;
    r.strength = StrengthResults{f[0], f[1], f[2], f[3], f[4], f[5]};
  } else if (key == "GameNumber") {
    const auto v = ReadNumber32(value);
    if (!v || *v < 1) return false;
    r.runGame = *v;
  } else if (key == "GameSeed") {
    const auto v = Unsigned64(value);
    if (!v) return false;
    r.runSeed = *v;
  } else if (key == "Round") {
    return ReadRound(value, r);
  } else if (key == "Log") {
    return ReadLogEntry(value, r);
  } else {
    known = false;
  }
  return true;
}

// One entry of the file; false when its value is outside its table or does not fit.
bool ReadEntry(const std::string& key, const std::string& value, SavedGame& out) {
  if (key == "Turn" || key == "Phase") {
    const auto v = ReadNumber16(value);
    const int high = key == "Turn" ? kNumSlots : kPhaseMoveDestination;
    if (!v || *v < 1 || *v > high) return false;
    (key == "Turn" ? out.turn : out.phase) = *v;
    return true;
  }
  if (key == "TurnCounter") {
    const auto v = ReadNumber32(value);
    if (!v || *v < 0 || *v > kLastRound) return false;
    out.turnCounter = *v;
    return true;
  }
  if (const std::optional<int> slot = NumberAfter(key, "Player")) {
    // A slot outside 1..6 is a number outside its table, not some other entry.
    if (!IsSlot(*slot)) return false;
    std::int32_t f[2];
    if (!Fields(value, 2, Number32, f)) return false;
    if (f[0] < -1 || f[0] > Map::kMaxCountries || f[1] < 0) return false;
    out.players[*slot] = SavedPlayer{f[0], f[1]};
    return true;
  }
  if (key[0] == 'C') return ReadCountry(key, value, out);
  if (key.compare(0, 4, "STAT") == 0) {
    const std::optional<int> slot = NumberAfter(key, "STAT");
    if (!slot || !IsSlot(*slot)) return false;
    return ReadStatRow(*slot, value, out);
  }
  bool known = false;
  return ReadResumeEntry(key, value, out.resume, known);
}

FileError BadData() { return FileError{kBadData, std::strerror(kBadData)}; }
FileError MissingData() { return FileError{kMissingData, std::strerror(kMissingData)}; }

// Every entry a game needs is there: the turn, the phase, the round, every player and every
// statistics row (the countries are counted against the map). A file cut short lacks some.
bool HasEveryEntry(const SavedGame& saved) {
  if (!saved.turn || !saved.phase || !saved.turnCounter) return false;
  for (int p = 1; p <= kNumSlots; ++p)
    if (!saved.players[p] || !saved.stats[p]) return false;
  return true;
}

// The chart and the log tell of rounds already played.
bool HistoryFitsRound(const SavedGame& saved) {
  const std::int32_t round = *saved.turnCounter;
  const ResumeEntries& r = saved.resume;
  return (r.history.empty() || r.history.back().Round <= round) &&
         (r.log.empty() || r.log.back().round <= round);
}

}  // namespace

std::optional<FileError> ReadSavedGame(const std::string& path, SavedGame& out) {
  std::vector<std::string> lines;
  if (std::optional<FileError> error = ReadTextLines(path, lines)) return error;
  out = SavedGame{};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line == "{Map Path}" && !out.hasMapPath) {
      // The map's path, then its stamp as the first field of the next entry.
      out.hasMapPath = true;
      if (i + 1 < lines.size()) out.mapPath = lines[i + 1];
      if (i + 2 < lines.size()) out.stamp = GetField(ValueOf(lines[i + 2]), 1);
      continue;
    }
    if (!line.empty() && line[0] == ';') continue;
    const std::string key = KeyOf(line);
    if (key.empty()) continue;
    if (!ReadEntry(key, ValueOf(line), out)) return BadData();
  }
  if (!HasEveryEntry(out)) return MissingData();
  if (!HistoryFitsRound(out)) return BadData();
  return std::nullopt;
}

int SavedGameFitsMap(const SavedGame& saved, const Map& map) {
  const std::int32_t n = map.NumberOfCountries();
  if (!saved.countries.empty() && saved.countries.rbegin()->first > n) return kBadData;
  // Every country of the map has its entry (numbers are 1 and up, so n entries are 1..n).
  if (static_cast<std::int32_t>(saved.countries.size()) != n) return kMissingData;
  for (int p = 1; p <= kNumSlots; ++p)
    if (saved.players[p] && saved.players[p]->countries > n) return kBadData;
  const ResumeEntries& r = saved.resume;
  const auto country = [n](std::int32_t c) { return c >= 0 && c <= n; };
  if (r.moveSource && !country(*r.moveSource)) return kBadData;
  if (r.thinking && (!country(r.thinking->bestCountry) || !country(r.thinking->lastAttackTarget)))
    return kBadData;
  return 0;
}

void ApplySavedGame(GameCore& g, const SavedGame& saved) {
  GameState& s = g.state;
  Map& map = *g.map;
  if (saved.turn) SetTurn(g, *saved.turn);
  if (saved.phase) SetPhase(g, *saved.phase);
  if (saved.turnCounter) s.TurnCounter = *saved.turnCounter;
  for (const auto& [c, country] : saved.countries) {
    map.Owner(c) = country.owner;
    map.TroopCount(c) = country.troops;
    map.SetCountryType(c, country.type);
    map.CountryColor(c) = country.color;
  }
  for (int p = 1; p <= kNumSlots; ++p) {
    if (saved.players[p]) {
      s.Players[p].PlayerCountries = saved.players[p]->countries;
      s.Players[p].PlayerTroops = saved.players[p]->troops;
    }
    if (const auto& row = saved.stats[p]) {
      for (int q = 1; q <= kNumSlots; ++q) {
        g.stats.StatAttacked[p][q] = row->attacked[q];
        g.stats.StatOvertaken[p][q] = row->overtaken[q];
        g.stats.StatKilled[p][q] = row->killed[q];
        g.stats.StatDefeated[p][q] = row->defeated[q];
      }
    }
  }
  const ResumeEntries& r = saved.resume;
  if (r.generator) g.rng.SetState(*r.generator);
  // A file without grudges starts them as a new game does, not from the game played before.
  for (int p = 1; p <= kNumSlots; ++p) {
    if (r.grudges[p]) {
      s.PairFactor[p] = *r.grudges[p];
    } else {
      for (int v = 1; v <= kNumSlots; ++v) s.PairFactor[p][v] = kLowestGrudge;
    }
  }
  if (r.flags) s.Flags = *r.flags;
  if (r.moveSource) s.MoveSource = *r.moveSource;
  if (r.eventPending) s.EventPending = *r.eventPending;
  if (r.thinking) {
    g.ai.BestCountry = r.thinking->bestCountry;
    g.ai.BestScore = r.thinking->bestScore;
    g.ai.LastAttackTarget = r.thinking->lastAttackTarget;
  }
  if (r.strength) s.Strength = *r.strength;
  if (r.runGame) s.RunGame = *r.runGame;
  if (r.runSeed) s.RunSeed = *r.runSeed;
  // The chart and the log come back with the game; a file without them starts both afresh,
  // never with those of the game played before.
  g.stats.History = r.history;
  g.log = r.log;
}

void ShowReadGameError(GameCore& g, int number, const std::string& description) {
  ShowFileError(g, "ReadGameData - ", number, description);
}

}  // namespace tumbra
