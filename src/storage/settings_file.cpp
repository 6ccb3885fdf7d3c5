/*
 * Writes the settings and player slots as "key=value" lines and reads them back into the game.
 * Both directions go through the same key table and SettingValue, so a setting in that table is
 * written and read without code of its own; "Created" and the player entries are handled apart.
 * ReadINI takes in all lines, applies them one by one, then has the player set repaired and the
 * ball timer set. The same block opens a map file, where it also carries the map's stamp.
 */
#include "storage/settings_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "base/program_info.h"
#include "storage/player_set.h"
#include "storage/settings_keys.h"
#include "storage/text_fields.h"
#include "storage/text_file.h"

namespace tumbra {

namespace {

constexpr const char* kReadTag = "ReadINI - ";
constexpr const char* kWriteTag = "MakeINI - ";
constexpr const char* kLineEnd = "\r\n";

// "Player1".."Player6" gives the slot; anything else 0.
int PlayerSlotOf(const std::string& key) {
  // Exactly one digit may follow: "Player7" and "Player12" both give 0 and are then looked up like
  // any other setting key.
  if (key.size() != 7 || key.compare(0, 6, "Player") != 0) return 0;
  const char digit = key[6];
  return digit >= '1' && digit <= '6' ? digit - '0' : 0;
}

// A value outside the range is not moved to the nearest limit but replaced by the start value:
// with a range of 0 to 5 and a start of 2, a 9 becomes 2.
std::int16_t Checked(std::int16_t value, std::int16_t low, std::int16_t high,
                     std::int16_t start) {
  return value >= low && value <= high ? value : start;
}

// Applies one player entry. All three numbers are read before anything is stored, so an entry
// that stops the reading leaves its slot as it was.
bool ApplyPlayer(GameCore& g, int slot, const std::string& value) {
  const std::optional<std::int16_t> color = ReadNumber16(GetField(value, 2));
  const std::optional<std::int16_t> kind = ReadNumber16(GetField(value, 3));
  const std::optional<std::int16_t> personality = ReadNumber16(GetField(value, 4));
  // A number that cannot be read as 16 bits stops the whole reading, whereas one that is merely
  // out of range is replaced below.
  if (!color || !kind || !personality) return false;

  Player& p = g.state.Players[slot];
  const std::string name = GetField(value, 1);
  p.PlayerName = IsValidPlayerName(name) ? name : StartPlayerName(slot);
  p.PlayerColor = Checked(*color, kPlayerColorLow, kPlayerColorHigh, kStartPlayerColor[slot]);
  p.PlayerKind = Checked(*kind, kPlayerKindLow, kPlayerKindHigh, kStartPlayerKind[slot]);
  p.PlayerPersonality =
      Checked(*personality, kPersonalityLow, kPersonalityHigh, kStartPersonality);
  return true;
}

// Applies one entry; false when its value does not fit in 16 bits.
bool ApplyEntry(GameCore& g, const std::string& key, const std::string& value) {
  if (key == "Created") {
    // Kept apart from the stamp of the loaded map, which reading does not touch. Field 1 ends at
    // the first comma, which is why MakeMapStamp takes commas out.
    g.state.LastMapStamp = GetField(value, 1);
    return true;
  }
  if (const int slot = PlayerSlotOf(key); slot != 0) return ApplyPlayer(g, slot, value);
  const SettingKey* entry = FindSettingKey(key);
  if (entry == nullptr) return true;  // not ours: map files hold other entries too
  const std::optional<std::int16_t> number = ReadNumber16(value);
  if (!number) return false;
  SettingValue(g, *entry) = InRange(*entry, *number) ? *number : entry->start;
  return true;
}

// True just for a definite "not found". Any other failure to look at the path counts as present,
// so ReadINI does not write a new file over one it could not examine.
bool IsMissing(const std::string& path) {
  std::error_code code;
  return std::filesystem::status(path, code).type() == std::filesystem::file_type::not_found;
}

std::string PlayerEntry(const GameCore& g, int slot) {
  const Player& p = g.state.Players[slot];
  // A client's own table is rewritten for the network game; the file keeps the user's set-up.
  const std::int16_t kind =
      g.state.NetRole == kNetClient ? g.state.SavedPlayerKind[slot] : p.PlayerKind;
  return "Player" + std::to_string(slot) + "=" + p.PlayerName + "," +
         std::to_string(p.PlayerColor) + "," + std::to_string(kind) + "," +
         std::to_string(p.PlayerPersonality);
}

}  // namespace

// Compares the last four characters, with ASCII capitals lowered, so "GAME.INI" counts. The answer
// decides whether MakeINI adds a stamp line and whether ReadINI may create the file.
bool IsSettingsFilePath(const std::string& path) {
  if (path.size() < 4) return false;
  std::string tail = path.substr(path.size() - 4);
  for (char& c : tail) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return tail == ".ini";
}

// Drops commas and line breaks first, then trims blanks and tabs at the ends: " a, b " becomes "a
// b". A text with nothing else in it gives an empty stamp.
std::string MakeMapStamp(const std::string& dateTime) {
  std::string stamp;
  for (const char c : dateTime) {
    if (c != ',' && c != '\r' && c != '\n') stamp += c;
  }
  const std::size_t first = stamp.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const std::size_t last = stamp.find_last_not_of(" \t");
  return stamp.substr(first, last - first + 1);
}

std::string MakeSettingsBlock(GameCore& g, bool forMapFile) {
  std::string out;
  auto line = [&out](const std::string& text) { out += text + kLineEnd; };

  line(std::string(";") + kProgramCredit);
  line(std::string(";") + kWebAddress);
  line(std::string(";") + kSupportEmail);
  if (forMapFile && g.map) {
    // An existing stamp is kept, since saved games name their map by it. A new one is stored in
    // the map here, before any file is written.
    if (g.map->MapStamp.empty()) g.map->MapStamp = MakeMapStamp(g.platform.ShortDateTime());
    line("Created=" + g.map->MapStamp);
  }
  for (const SettingKey& entry : SettingKeys()) {
    // A heading belongs to the first entry of its group, so the order of the key table is the
    // layout of the file.
    if (entry.heading != nullptr) {
      line("");
      line(entry.heading);
    }
    line(std::string(entry.key) + "=" + std::to_string(SettingValue(g, entry)));
  }
  line("");
  line(";Players");
  for (int slot = 1; slot <= kNumSlots; ++slot) line(PlayerEntry(g, slot));
  return out;
}

bool MakeINI(GameCore& g, const std::string& path) {
  const std::string block = MakeSettingsBlock(g, !IsSettingsFilePath(path));
  if (const std::optional<FileError> error = WriteFileReplacing(path, block)) {
    ShowFileError(g, kWriteTag, error->number, error->description);
    return false;
  }
  return true;
}

bool ReadINI(GameCore& g, const std::string& path, bool* entriesRead) {
  // Stays false if the file cannot be created or read. It turns true once the lines are in, even
  // if a bad entry then stops the reading, so it can be true while the result is false.
  if (entriesRead != nullptr) *entriesRead = false;
  // A missing settings file is first made from the current values and then read back like any
  // other. A missing map file is not created.
  if (IsSettingsFilePath(path) && IsMissing(path) && !MakeINI(g, path)) return false;

  // The whole file is read before anything is applied, so a read error changes nothing.
  std::vector<std::string> lines;
  if (const std::optional<FileError> error = ReadTextLines(path, lines)) {
    ShowFileError(g, kReadTag, error->number, error->description);
    return false;
  }

  bool ok = true;
  if (entriesRead != nullptr) *entriesRead = true;
  // Entries take effect in file order, so the last of several with the same key stands.
  for (const std::string& line : lines) {
    if (!line.empty() && line[0] == ';') continue;
    const std::string key = KeyOf(line);
    if (key.empty()) continue;
    if (!ApplyEntry(g, key, ValueOf(line))) {
      // The entries applied so far stay in force; those after the bad one are not looked at.
      ShowFileError(g, kReadTag, EOVERFLOW, std::strerror(EOVERFLOW));
      ok = false;
      break;
    }
  }
  // Also after an error: entries read before it may have changed the players and the animation
  // speed.
  KeepPlayerSetPlayable(g.state);
  g.platform.SetTimer(TimerId::Ball, g.state.BallInterval, true);
  return ok;
}

}  // namespace tumbra
