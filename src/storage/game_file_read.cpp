#include "storage/game_file_read.h"

#include <bit>
#include <cerrno>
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

// "Player1".."Player6", "STAT1".."STAT6", "Grudges1".."Grudges6": the slot, or 0.
int SlotAfter(const std::string& key, std::string_view head) {
  if (key.size() != head.size() + 1 || key.compare(0, head.size(), head) != 0) return 0;
  const char digit = key.back();
  return digit >= '1' && digit <= '6' ? digit - '0' : 0;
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

// The entries this program adds; false for one that is present but damaged.
bool ReadResumeEntry(const std::string& key, const std::string& value, ResumeEntries& r,
                     bool& known) {
  known = true;
  if (key == "Generator") {
    Random::State words{};
    if (!Fields(value, 4, Unsigned64, words.data())) return false;
    if (words == Random::State{}) return false;
    r.generator = words;
  } else if (const int slot = SlotAfter(key, "Grudges"); slot != 0) {
    std::array<std::int16_t, kNumSlots + 1> row{};
    if (!Fields(value, kNumSlots, Number16, row.data() + 1)) return false;
    r.grudges[slot] = row;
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
    if (!v || *v < 0) return false;
    out.turnCounter = *v;
    return true;
  }
  if (const int slot = SlotAfter(key, "Player"); slot != 0) {
    std::int32_t f[2];
    if (!Fields(value, 2, Number32, f)) return false;
    if (f[0] < -1 || f[0] > Map::kMaxCountries || f[1] < 0) return false;
    out.players[slot] = SavedPlayer{f[0], f[1]};
    return true;
  }
  if (key[0] == 'C') return ReadCountry(key, value, out);
  if (key.compare(0, 4, "STAT") == 0) {
    const int slot = key.back() - '0';
    if (slot < 1 || slot > kNumSlots) return false;
    return ReadStatRow(slot, value, out);
  }
  bool known = false;
  return ReadResumeEntry(key, value, out.resume, known);
}

FileError BadData() { return FileError{kBadData, std::strerror(kBadData)}; }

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
  return std::nullopt;
}

int SavedGameFitsMap(const SavedGame& saved, const Map& map) {
  const std::int32_t n = map.NumberOfCountries();
  if (!saved.countries.empty() && saved.countries.rbegin()->first > n) return kBadData;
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
  for (int p = 1; p <= kNumSlots; ++p)
    if (r.grudges[p]) s.PairFactor[p] = *r.grudges[p];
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
  // The file keeps no log: a resumed game's log starts empty.
  g.log.clear();
}

void ShowReadGameError(GameCore& g, int number, const std::string& description) {
  ShowFileError(g, "ReadGameData - ", number, description);
}

}  // namespace tumbra
