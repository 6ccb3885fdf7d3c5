/*
 * Draws a single picture, of a map file or of a title screen, and writes it as a PNG. RunRender
 * checks the options, gives a Game its defaults and takes one of two paths, both of which leave
 * the image in gfx.MapBuffer. The map path loads the file, empties its countries and, when a demo
 * seed is given, dresses them with made-up owners and troops. On both paths the resolution is in
 * place before LayOutWindow runs, and the pictures are sized before the ocean is made.
 */
#include "tools/cli/render_command.h"

#include <array>
#include <cstdint>

#include "assets/art/art.h"
#include "app/game.h"
#include "app/layout.h"
#include "app/redraw_screen.h"
#include "fx/map_render_redraw.h"
#include "fx/ocean.h"
#include "fx/png_file.h"
#include "fx/title_screen.h"
#include "platform/headless_platform.h"
#include "rules/game_core.h"
#include "storage/map_file_read.h"
#include "app/preference_menus.h"
#include "app/settings_read.h"
#include "storage/settings_file.h"
#include "tools/cli/cli_args.h"

namespace tumbra::cli {

namespace {

constexpr const char* kUsage =
    "usage: tumbra-cli render --map FILE.map --out FILE.png [--borders 1..6] [--demo-seed N]\n"
    "       tumbra-cli render --title 1|2|3 --out FILE.png\n";

int BadOption(std::ostream& err, const std::string& message) {
  err << "tumbra-cli render: " << message << '\n' << kUsage;
  return 2;
}

// Looks for a neighbour value beyond the land range. All slots are scanned, with no early stop at
// an unused one.
bool Coastal(const Map& map, int c) {
  for (int slot = 1; slot <= Map::MaxNeighbors; ++slot)
    if (map.Neighbors(c, slot) > Map::kLastLandValue) return true;
  return false;
}

// Loaded as the game loads a map: its settings (and with them the resolution), the grid sized
// for that resolution, the data, then the derived tables.
bool LoadMap(Game& g, const std::string& path) {
  if (!ReadSettings(g, path)) return false;
  LayOutWindow(g);
  if (!ReadMapData(g, path)) return false;
  g.map->FinishUpLoad(g.rng, g.state.LastMapStamp);
  return true;
}

// A new game on the map before anyone chose an HQ: every country unoccupied and empty.
void ClearCountries(Game& g) {
  Map& map = *g.map;
  for (int c = 1; c <= map.NumberOfCountries(); ++c) {
    map.Owner(c) = 0;
    map.CountryColor(c) = g.state.Settings.UnoccupiedColor;
    map.TroopCount(c) = 0;
    map.SetCountryType(c, 0);
  }
}

}  // namespace

// Draws from a generator of its own, so the dressing depends on the seed and the map and not on
// what the game has drawn. The order of the draws matters too: an added draw would change the
// countries after it.
void DressForDemo(Game& g, std::uint64_t seed) {
  Random demo(seed);
  Map& map = *g.map;
  std::array<bool, kNumSlots + 1> hasHq{};
  for (int c = 1; c <= map.NumberOfCountries(); ++c) {
    // With a draw from 0 up to but not including 1 this gives 0 to 6, where 0 leaves the country
    // unoccupied.
    const auto owner = static_cast<std::int16_t>(Int(demo.Draw() * 7));
    map.Owner(c) = owner;
    map.CountryColor(c) = owner == 0 ? g.state.Settings.UnoccupiedColor
                                     : g.state.Players[owner].PlayerColor;
    // About a tenth empty, the rest spread over one, two and three digits.
    const double r = demo.Draw();
    // A draw of 0.55 picks two digits, so the range is 10 to 99; a next draw of 0.5 then gives 10
    // + Int(0.5 * 90) = 55 troops.
    const int digits = r < 0.1 ? 0 : r < 0.4 ? 1 : r < 0.7 ? 2 : 3;
    const int low[4] = {0, 1, 10, 100}, high[4] = {0, 9, 99, 999};
    map.TroopCount(c) = low[digits] + Int(demo.Draw() * (high[digits] - low[digits] + 1));
    // The type is made of bits: 1 goes to about half of the coastal countries, 2 to each owner's
    // first country in number order, and 3 means both. Inland countries use no draw here.
    int type = Coastal(map, c) && demo.Draw() < 0.5 ? 1 : 0;
    if (owner != 0 && !hasHq[owner]) {
      hasHq[owner] = true;
      type |= 2;
    }
    map.SetCountryType(c, type);
  }
}

int RunRender(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const ParsedArgs parsed = ParseArgs(args, {"map", "out", "borders", "demo-seed", "title"});
  if (!parsed.error.empty()) return BadOption(err, parsed.error);
  std::string error;
  const auto borders = IntOption(parsed, "borders", 1, 6, error);
  // Later options are read only while there is no error, so the message of the first bad one is
  // kept.
  const auto demoSeed = error.empty() ? IntOption(parsed, "demo-seed", 0, INT64_MAX, error) : std::nullopt;
  const auto title = error.empty() ? IntOption(parsed, "title", 1, 3, error) : std::nullopt;
  if (!error.empty()) return BadOption(err, error);
  const auto outIt = parsed.values.find("out");
  if (outIt == parsed.values.end() || outIt->second.empty())
    return BadOption(err, "--out is required");
  const auto mapIt = parsed.values.find("map");
  const bool hasMap = mapIt != parsed.values.end();
  // The two are equal when both or neither were given, and both cases are refused.
  if (hasMap == title.has_value()) return BadOption(err, "give either --map or --title");
  if (hasMap && mapIt->second.empty()) return BadOption(err, "--map needs a file name");
  if (title && (borders || demoSeed))
    return BadOption(err, "--borders and --demo-seed go with --map only");

  HeadlessPlatform platform(err);
  Game game(platform, 1);
  SetPlayerDefaults(game.state);
  SetMapAndGameDefaults(game.state.Settings);
  game.state.MaxResolution = 3;
  SetOceanShades(game.gfx);
  game.gfx.LandMap = MakeLandMapSheet();

  if (title) {
    // The title number 1 to 3 is used directly as the resolution.
    game.state.Settings.Resolution = static_cast<std::int16_t>(*title);
    LayOutWindow(game);
    SizePictures(game);
    CreateOcean(game);
    SetupTitleScreen(game);
    game.state.AppState = kAppTitle;
    DrawBkg(game);
    RedrawMap(game);
  } else {
    if (!LoadMap(game, mapIt->second)) return 1;
    if (borders) {
      // Set after LoadMap, so that the settings read from the map file do not replace the choice.
      game.state.Settings.Borders = static_cast<std::int16_t>(*borders);
      CheckPreferenceMenus(game);
    }
    ClearCountries(game);
    if (demoSeed) DressForDemo(game, static_cast<std::uint64_t>(*demoSeed));
    game.state.AppState = kAppPlaying;
    SizePictures(game);
    CreateOcean(game);
    RedrawScreen(game);
  }

  const Surface& image = game.gfx.MapBuffer;
  if (!WritePng(outIt->second, image)) {
    err << "tumbra-cli render: could not write " << outIt->second << '\n';
    return 1;
  }
  out << outIt->second << ": " << image.Width() << " x " << image.Height() << '\n';
  return 0;
}

}  // namespace tumbra::cli
