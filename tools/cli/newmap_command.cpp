/*
 * Turns command line options into a new map and saves it as a map file, with no window open.
 * RunNewMap first checks the seed and the output name, then gives a Game on a headless platform
 * the default settings and lays the given options over them. Map making starts only after the last
 * option has passed, so a bad option leaves no file behind. The random generator is shared between
 * the steps, so the order of the drawing calls is part of what a seed means.
 */
#include "tools/cli/newmap_command.h"

#include "app/game.h"
#include "app/layout.h"
#include "app/map_making.h"
#include "app/settings_collect.h"
#include "platform/headless_platform.h"
#include "storage/map_file_write.h"
#include "tools/cli/cli_args.h"

namespace tumbra::cli {

namespace {

constexpr const char* kUsage =
    "usage: tumbra-cli newmap --seed N --out FILE.map [--resolution 1|2|3] [--country-size N]\n"
    "       [--proportions N] [--shapes N] [--lake N] [--land N] [--islands 1|2|3]\n"
    "       [--players P] [--stamp TEXT]\n";

int BadOption(std::ostream& err, const std::string& message) {
  err << "tumbra-cli newmap: " << message << '\n' << kUsage;
  return 2;
}

}  // namespace

int RunNewMap(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::vector<std::string> known = {"seed", "out", "players", "stamp"};
  for (const SettingOption& o : TerraformOptions()) known.push_back(o.flag);
  const ParsedArgs parsed = ParseArgs(args, known);
  if (!parsed.error.empty()) return BadOption(err, parsed.error);

  std::string error;
  // An absent option leaves both the value and the error empty, so the error is tested first to
  // tell a malformed number from a missing one.
  const auto seed = IntOption(parsed, "seed", 0, INT64_MAX, error);
  if (!error.empty()) return BadOption(err, error);
  // This asks whether the option was given, not whether it is nonzero: --seed 0 is accepted.
  if (!seed) return BadOption(err, "--seed is required");
  const auto outIt = parsed.values.find("out");
  if (outIt == parsed.values.end() || outIt->second.empty())
    return BadOption(err, "--out is required");
  const std::string outPath = outIt->second;

  HeadlessPlatform platform(err);
  Game game(platform, static_cast<std::uint64_t>(*seed));
  // The start values of every setting, as a fresh program has them.
  SetPlayerDefaults(game.state);
  SetMapAndGameDefaults(game.state.Settings);
  SetupNames(game.names);
  game.state.MaxResolution = 3;
  // The same table supplied the known flags above, and each entry names its target through a
  // pointer to member. An option that was not given leaves the default standing.
  for (const SettingOption& o : TerraformOptions()) {
    const auto v = IntOption(parsed, o.flag, o.low, o.high, error);
    if (!error.empty()) return BadOption(err, error);
    if (v) game.state.Settings.*o.field = static_cast<std::int16_t>(*v);
  }
  const auto players = IntOption(parsed, "players", 1, kNumSlots, error);
  if (!error.empty()) return BadOption(err, error);
  if (players) {
    // With --players 4, slots 5 and 6 become inactive, while slots 1 to 4 keep the kind
    // SetPlayerDefaults gave them.
    for (int slot = *players + 1; slot <= kNumSlots; ++slot)
      game.state.Players[slot].PlayerKind = kKindInactive;
  }
  std::string stamp;
  if (const auto it = parsed.values.find("stamp"); it != parsed.values.end()) {
    stamp = it->second;
    // The stamp is read back as the first comma field of its line.
    if (stamp.empty() || stamp.find_first_of(",\r\n") != std::string::npos)
      return BadOption(err, "--stamp must be a non-empty text without commas or line breaks");
  }

  // Drawn in the order of "New Game, New Map": the hi-score list, then the map.
  LayOutWindow(game);
  CollectMenuSettings(game, true);
  const MapArguments mapArgs = CollectMapSettings(game);
  ClearHiScores(game.hiScores, game.rng);
  MakeNewMap(game, mapArgs);

  game.map->MapStamp = stamp;
  game.map->MapName = outPath;
  if (!WriteMapFile(game, outPath)) return 1;
  out << outPath << ": " << game.map->NumberOfCountries() << " countries, "
      << game.map->NumberOfWaters() - 1 << " bodies of water\n";
  return 0;
}

}  // namespace tumbra::cli
