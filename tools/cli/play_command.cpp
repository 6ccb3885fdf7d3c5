/*
 * Plays a run of games between computer players, reporting each game and then a summary per
 * personality. RunPlay lets ParsePlayOptions check the whole command line into a PlayOptions,
 * makes the output folders and calls PlayGame once per game number. PlayGame builds its own Game
 * from those options and hands it to PlayOn, which calls back when the round changes so that
 * pictures and saved games can be written. The result is a GameOutcome, whose fault and fileError
 * texts RunPlay turns into exit codes 3 and 1.
 */
#include "tools/cli/play_command.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <iomanip>
#include <map>
#include <sstream>
#include <system_error>

#include "ai/ai_hq.h"
#include "ai/personality.h"
#include "assets/art/art.h"
#include "app/game.h"
#include "app/layout.h"
#include "app/map_making.h"
#include "app/settings_collect.h"
#include "rules/game_start.h"
#include "fx/map_render_redraw.h"
#include "fx/ocean.h"
#include "fx/png_file.h"
#include "platform/headless_platform.h"
#include "rules/hi_scores.h"
#include "rules/statistics.h"
#include "rules/game_core.h"
#include "storage/map_file_read.h"
#include "app/settings_read.h"
#include "storage/settings_file.h"
#include "tools/cli/cli_args.h"
#include "tools/cli/personality_names.h"
#include "tools/cli/round_saves.h"

namespace tumbra::cli {

namespace {

constexpr const char* kUsage =
    "usage: tumbra-cli play --seed N [--games K] [--max-rounds R]\n"
    "       [--players NAME,NAME,...]   2 to 6 of Stonewall, Bully, Moose, Ahab, Paranoid, Clyde,\n"
    "                                   Custom 1 .. Custom 6 (also written Custom1)\n"
    "       [--map FILE.map | --resolution 1|2|3 --country-size N --proportions N --shapes N\n"
    "        --lake N --land N --islands 1|2|3]\n"
    "       [--placement 1..5] [--counts 1..3] [--bonus 0..5] [--ships 1..4] [--ports 1..4]\n"
    "       [--conquer 1..5] [--events 1..3] [--first 1..7] [--hq-select 1|2]\n"
    "       [--snapshots DIR [--snapshot-every R]] [--save-every R --save-dir DIR] [--scores]\n"
    "       [--log]\n";

// The options of the game settings dialog.
const std::vector<SettingOption>& GameOptions() {
  // A flag added to this table is accepted, range checked and stored by ParsePlayOptions without
  // further code there, but kUsage has to be extended by hand.
  static const std::vector<SettingOption> options = {
      OptionFor("placement", "InitTroopPl"), OptionFor("counts", "InitTroopCt"),
      OptionFor("bonus", "BonusTroops"),     OptionFor("ships", "Ships"),
      OptionFor("ports", "Ports"),           OptionFor("conquer", "Conquer"),
      OptionFor("events", "Events"),         OptionFor("first", "1stTurn"),
      OptionFor("hq-select", "HQSelect"),
  };
  return options;
}

int BadOption(std::ostream& err, const std::string& message) {
  err << "tumbra-cli play: " << message << '\n' << kUsage;
  return 2;
}

// Cuts the text at commas and looks up each piece. An empty piece, as in "Bully,,Moose", is
// refused because PersonalityNamed gives 0 for it. The same name may come twice: the list holds
// one entry per seat, in slot order.
bool ParsePlayers(const std::string& text, std::vector<int>& personalities, std::string& error) {
  personalities.clear();
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    const std::string name = text.substr(start, comma == std::string::npos ? std::string::npos
                                                                           : comma - start);
    const int found = PersonalityNamed(name);
    if (found == 0) {
      error = "--players: '" + name + "' is no personality";
      return false;
    }
    personalities.push_back(found);
    // A seventh name is enough for the size check below to refuse the list, so the names after it
    // are not looked up.
    if (personalities.size() > kNumSlots) break;
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (personalities.size() < 2 || personalities.size() > kNumSlots) {
    error = "--players needs 2 to 6 names";
    return false;
  }
  return true;
}

// Looks a field up among the command line settings by its member pointer. The last entry for the
// field wins, and the fallback comes back unchanged when there is none.
std::int16_t SettingValue(const PlayOptions& o, std::int16_t GameSettings::*field,
                          std::int16_t fallback) {
  for (const auto& [f, v] : o.settings)
    if (f == field) fallback = v;
  return fallback;
}

// Round 7 of game 12 gives "game012-round0007.png". The widths are minimums, so a round above 9999
// makes the name longer instead of being cut, and the buffer has room for the longest int in both
// places. The padding keeps files in playing order when sorted by name.
std::string SnapshotPath(const PlayOptions& o, int k, std::int32_t round) {
  char name[64];
  std::snprintf(name, sizeof name, "game%03d-round%04d.png", k, static_cast<int>(round));
  return (std::filesystem::path(o.snapshotsDir) / name).string();
}

// The still map as it stands, drawn afresh from the game and written as a picture.
bool WriteSnapshot(Game& g, const PlayOptions& o, int k, std::string& error) {
  DrawBkg(g);
  RedrawMap(g);
  const std::string path = SnapshotPath(o, k, g.state.TurnCounter);
  if (WritePng(path, g.gfx.MapBuffer)) return true;
  error = "could not write " + path;
  return false;
}

}  // namespace

// Only the pair is refused: placement 1 with bonus 3 passes, and so does placement 2 with bonus 0.
bool HasTroops(const GameSettings& s) { return !(s.InitTroopPl == 1 && s.BonusTroops == 0); }

// Fills the options as it goes, so after a false return they may be half set and must not be used.
// Fields whose option is absent keep the defaults of PlayOptions.
bool ParsePlayOptions(const std::vector<std::string>& args, PlayOptions& o, std::string& error) {
  std::vector<std::string> known = {"seed",      "games",      "max-rounds", "map",
                                    "players",   "snapshots",  "snapshot-every",
                                    "save-every", "save-dir"};
  for (const SettingOption& s : TerraformOptions()) known.push_back(s.flag);
  for (const SettingOption& s : GameOptions()) known.push_back(s.flag);
  // The two names in the third argument are switches without a value; further down only their
  // presence is looked at.
  const ParsedArgs parsed = ParseArgs(args, known, {"scores", "log"});
  if (!parsed.error.empty()) {
    error = parsed.error;
    return false;
  }
  o.scores = parsed.values.count("scores") != 0;
  o.log = parsed.values.count("log") != 0;
  const auto seed = IntOption(parsed, "seed", 0, INT64_MAX, error);
  if (!error.empty()) return false;
  if (!seed) {
    error = "--seed is required";
    return false;
  }
  o.seed = static_cast<std::uint64_t>(*seed);
  const auto games = IntOption(parsed, "games", 1, 1000000, error);
  if (!error.empty()) return false;
  if (games) o.games = static_cast<int>(*games);
  const auto rounds = IntOption(parsed, "max-rounds", 1, 30000, error);
  if (!error.empty()) return false;
  if (rounds) o.maxRounds = static_cast<std::int32_t>(*rounds);

  bool terraform = false;
  o.settings.clear();
  // The tables are walked by pointer so that the address can tell below which group an option came
  // from. This relies on TerraformOptions returning the same object at each call.
  for (const auto* table : {&TerraformOptions(), &GameOptions()}) {
    for (const SettingOption& s : *table) {
      const auto v = IntOption(parsed, s.flag, s.low, s.high, error);
      if (!error.empty()) return false;
      if (!v) continue;
      o.settings.emplace_back(s.field, static_cast<std::int16_t>(*v));
      if (table == &TerraformOptions()) terraform = true;
    }
  }
  if (const auto it = parsed.values.find("map"); it != parsed.values.end()) {
    if (it->second.empty() || IsSettingsFilePath(it->second)) {
      error = "--map needs the name of a map file";
      return false;
    }
    if (terraform) {
      error = "--map and the terraform options do not go together";
      return false;
    }
    o.mapPath = it->second;
  } else {
    // Without a map file the final settings are already known here: the defaults with the command
    // line laid over them. The test needs that merged pair, since --bonus 0 alone is only wrong if
    // the default placement is 1. With a map file the file's own options count too, so PlayGame
    // repeats the test after reading them.
    GameSettings defaults;
    SetMapAndGameDefaults(defaults);
    defaults.InitTroopPl = SettingValue(o, &GameSettings::InitTroopPl, defaults.InitTroopPl);
    defaults.BonusTroops = SettingValue(o, &GameSettings::BonusTroops, defaults.BonusTroops);
    if (!HasTroops(defaults)) {
      error = "--placement 1 and --bonus 0 together leave the game without troops";
      return false;
    }
  }
  if (const auto it = parsed.values.find("players"); it != parsed.values.end())
    if (!ParsePlayers(it->second, o.personalities, error)) return false;
  if (const auto it = parsed.values.find("snapshots"); it != parsed.values.end()) {
    if (it->second.empty()) {
      error = "--snapshots needs a folder";
      return false;
    }
    o.snapshotsDir = it->second;
  }
  const auto every = IntOption(parsed, "snapshot-every", 1, 30000, error);
  if (!error.empty()) return false;
  if (every) {
    if (o.snapshotsDir.empty()) {
      error = "--snapshot-every goes with --snapshots";
      return false;
    }
    o.snapshotEvery = static_cast<std::int32_t>(*every);
  }
  const auto saveEvery = IntOption(parsed, "save-every", 1, 30000, error);
  if (!error.empty()) return false;
  const auto saveDir = parsed.values.find("save-dir");
  // The two sides differ exactly when one of the options was given without the other. Past this
  // check a saveEvery value means that saveDir points to an entry and may be dereferenced.
  if (saveEvery.has_value() != (saveDir != parsed.values.end())) {
    error = "--save-every and --save-dir go together";
    return false;
  }
  if (saveEvery) {
    if (saveDir->second.empty()) {
      error = "--save-dir needs a folder";
      return false;
    }
    o.saveEvery = static_cast<std::int32_t>(*saveEvery);
    o.saveDir = saveDir->second;
  }
  return true;
}

// mapLoaded starts true and turns false if either of the two reads of the map file fails. The
// outcome is then blank and would look like a draw after 0 rounds, so a caller has to test
// mapLoaded before anything else.
GameOutcome PlayGame(const PlayOptions& o, int k, std::ostream& messages, bool& mapLoaded,
                     const FinishedGame& finished) {
  GameOutcome outcome;
  mapLoaded = true;
  HeadlessPlatform platform(messages);
  // Game numbers start at 1: with --seed 100, game 1 uses 100 and game 3 uses 102.
  const std::uint64_t seed = o.seed + static_cast<std::uint64_t>(k) - 1;
  Game g(platform, seed);
  GameState& s = g.state;
  SetUpHeadlessProgram(g, o.programFolder);
  // A saved game of the run carries where it belongs.
  s.RunGame = k;
  s.RunSeed = seed;
  // The map file is read in two steps. Its settings come first, because the layout and the command
  // line options build on them; its data follows in ReadMapData once the window is laid out.
  if (!o.mapPath.empty() && !ReadSettings(g, o.mapPath)) {
    mapLoaded = false;
    return outcome;
  }
  // This has to follow ReadSettings, or the map file's options would replace those of the command
  // line.
  for (const auto& [field, value] : o.settings) s.Settings.*field = value;
  if (!HasTroops(s.Settings)) {
    outcome.fault = "the map's options leave the game without troops";
    return outcome;
  }
  // Slots count from 1 and the list from 0, so slot 3 takes personalities[2]. With two
  // personalities, slots 3 to 6 are made inactive.
  for (int slot = 1; slot <= kNumSlots; ++slot) {
    Player& p = s.Players[slot];
    const bool plays = slot <= static_cast<int>(o.personalities.size());
    p.PlayerKind = plays ? kKindComputer : kKindInactive;
    if (plays) p.PlayerPersonality = static_cast<std::int16_t>(o.personalities[slot - 1]);
  }
  // Comes after the map file's options and the command line, so that neither can bring back pauses
  // or animation.
  UseHeadlessSettings(s);

  // Drawn in the order of "New Game, New Map": the hi-score list, then the map, then the game.
  LayOutWindow(g);
  CollectMenuSettings(g, true);
  const bool newMap = o.mapPath.empty();
  const MapArguments mapArgs = newMap ? CollectMapSettings(g) : MapArguments{};
  ClearHiScores(g.hiScores, g.rng);
  ResetAllStats(g.stats);
  if (newMap) {
    MakeNewMap(g, mapArgs);
  } else {
    // The map file's hi-score list replaces the cleared one, as when the game loads it.
    LayOutWindow(g);
    if (!ReadMapData(g, o.mapPath)) {
      mapLoaded = false;
      return outcome;
    }
    g.map->FinishUpLoad(g.rng, s.LastMapStamp);
  }
  const bool snapshots = !o.snapshotsDir.empty();
  if (snapshots) {
    g.gfx.LandMap = MakeLandMapSheet();
    SizePictures(g);
    CreateOcean(g);
  } else {
    // Only a run that keeps pictures pays for drawing them: with no picture to draw into,
    // every redraw of the map returns at once.
    g.gfx.MapBuffer = Surface();
    g.gfx.PicBuffer = Surface();
  }
  StartGame(g, ChooseHQAtStart);

  // The opening position is pictured whatever the step is, because the callback below runs only
  // once a round has changed.
  if (snapshots && !WriteSnapshot(g, o, k, outcome.fileError)) return outcome;

  // Pictures and saved games are taken between ticks, where the round has just changed.
  const auto roundChanged = [&](Game& game) {
    std::string error;
    const std::int32_t round = game.state.TurnCounter;
    if (snapshots && round % o.snapshotEvery == 0 && !WriteSnapshot(game, o, k, error))
      return error;
    if (o.saveEvery > 0 && round % o.saveEvery == 0) WriteRoundSave(game, o.saveDir, k, error);
    return error;
  };
  outcome = PlayOn(g, o.maxRounds, roundChanged);
  if (!outcome.fileError.empty()) return outcome;
  // Adds the final position unless its round already has a picture: a game ending in round 37 with
  // a step of 10 gets one more, a game ending in round 40 does not. After a fault no closing
  // picture is written.
  if (outcome.fault.empty() && snapshots && outcome.rounds % o.snapshotEvery != 0)
    WriteSnapshot(g, o, k, outcome.fileError);
  if (finished && outcome.fault.empty()) finished(g, outcome);
  return outcome;
}

int RunPlay(const std::vector<std::string>& args, const std::string& programFolder,
            std::ostream& out, std::ostream& err) {
  PlayOptions o;
  std::string error;
  if (!ParsePlayOptions(args, o, error)) return BadOption(err, error);
  o.programFolder = programFolder;
  // The folders are made before the first game, so that an unusable path ends the run before time
  // is spent playing. An empty name means the option was not given.
  for (const std::string& dir : {o.snapshotsDir, o.saveDir}) {
    if (dir.empty()) continue;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir, ec)) {
      err << "tumbra-cli play: could not make the folder " << dir << '\n';
      return 1;
    }
  }

  // The sums for one personality. Losses are not kept, being games less wins less draws.
  struct Tally {
    int games = 0, wins = 0, draws = 0;
    std::int64_t rounds = 0;
  };
  // Ordered by personality number, which is also the order of the summary rows.
  std::map<int, Tally> tally;
  const auto& names = PersonalityNames();
  for (int k = 1; k <= o.games; ++k) {
    // The same sum as in PlayGame, worked out again for the report lines; the two have to stay
    // alike.
    const std::uint64_t seed = o.seed + static_cast<std::uint64_t>(k) - 1;
    bool mapLoaded = true;
    // The log goes with the game; it is kept as text until the game's line is out.
    std::string logText;
    const FinishedGame keepLog = [&](const Game& g, const GameOutcome&) {
      logText = LogLines(k, g.log);
    };
    // Without --log an empty function is passed, which PlayGame tests for and skips.
    const GameOutcome r = PlayGame(o, k, err, mapLoaded, o.log ? keepLog : FinishedGame{});
    if (!mapLoaded) {
      err << "tumbra-cli play: could not read the map " << o.mapPath << '\n';
      return 1;
    }
    if (!r.fileError.empty()) {
      err << "tumbra-cli play: " << r.fileError << '\n';
      return 1;
    }
    // Flushing first keeps the lines of the finished games ahead of this message when both streams
    // go to one terminal. A fault ends the whole run, so no summary follows.
    if (!r.fault.empty()) {
      out.flush();
      err << "tumbra-cli play: game " << k << " seed " << seed << " round " << r.rounds << ": "
          << r.fault << '\n';
      return 3;
    }
    // The winner is a slot from 1 to 6, so a win by slot 2 reads personalities[1]. A draw has
    // winner 0 and must not index the list, hence the empty name.
    out << OutcomeLine(k, seed, r, r.winner != 0 ? names[o.personalities[r.winner - 1]] : "");
    if (o.scores) out << ScoresLine(k, r);
    out << logText;
    // A personality in two seats plays the game once.
    std::vector<int> seen;
    for (const int p : o.personalities) {
      if (std::find(seen.begin(), seen.end(), p) != seen.end()) continue;
      seen.push_back(p);
      Tally& t = tally[p];
      ++t.games;
      t.rounds += r.rounds;
      if (r.winner == 0) ++t.draws;
    }
    // The win goes to the personality, whichever of its seats won, so its wins cannot exceed its
    // games.
    if (r.winner != 0) ++tally[o.personalities[r.winner - 1]].wins;
  }

  out << std::left << std::setw(12) << "personality" << std::right << std::setw(7) << "games"
      << std::setw(7) << "wins" << std::setw(7) << "draws" << std::setw(12) << "avg rounds"
      << '\n';
  for (const auto& [p, t] : tally) {
    // A stream of its own keeps the fixed format and the precision from sticking to the output
    // stream. Each entry was counted in at least one game, so the division is never by zero; two
    // games of 12 and 15 rounds show 13.5.
    std::ostringstream avg;
    avg << std::fixed << std::setprecision(1)
        << static_cast<double>(t.rounds) / static_cast<double>(t.games);
    out << std::left << std::setw(12) << names[p] << std::right << std::setw(7) << t.games
        << std::setw(7) << t.wins << std::setw(7) << t.draws << std::setw(12) << avg.str()
        << '\n';
  }
  return 0;
}

}  // namespace tumbra::cli
