#include "tools/cli/resume_command.h"

#include "ai/personality.h"
#include "app/game.h"
#include "app/game_files.h"
#include "app/layout.h"
#include "platform/headless_platform.h"
#include "storage/saved_game.h"
#include "tools/cli/cli_args.h"
#include "tools/cli/play_loop.h"

namespace tumbra::cli {

namespace {

constexpr const char* kUsage = "usage: tumbra-cli resume FILE.sav [--max-rounds R]\n";

int BadOption(std::ostream& err, const std::string& message) {
  err << "tumbra-cli resume: " << message << '\n' << kUsage;
  return 2;
}

}  // namespace

int RunResume(const std::vector<std::string>& args, const std::string& programFolder,
              std::ostream& out, std::ostream& err) {
  if (args.empty() || args[0].rfind("--", 0) == 0 || args[0].empty())
    return BadOption(err, "the name of a saved game comes first");
  const std::string path = args[0];
  const ParsedArgs parsed = ParseArgs({args.begin() + 1, args.end()}, {"max-rounds"});
  if (!parsed.error.empty()) return BadOption(err, parsed.error);
  std::string error;
  const auto rounds = IntOption(parsed, "max-rounds", 1, 30000, error);
  if (!error.empty()) return BadOption(err, error);
  const std::int32_t maxRounds = rounds ? static_cast<std::int32_t>(*rounds) : 500;

  // The generator comes from the saved game; the seed here only fills it until then.
  HeadlessPlatform platform(err);
  Game g(platform, 0);
  GameState& s = g.state;
  SetUpHeadlessProgram(g, programFolder);
  LayOutWindow(g);
  SavedGame saved;
  if (!LoadGameFile(g, path, saved)) {
    err << "tumbra-cli resume: could not load the saved game " << path << '\n';
    return 1;
  }
  // On as "play" runs it, from where the game stood: nothing drawn, the turn where it was (or the
  // saved phase afresh when the file does not say).
  UseHeadlessSettings(s);
  g.gfx.MapBuffer = Surface();
  g.gfx.PicBuffer = Surface();
  s.CountryCount = static_cast<std::int16_t>(g.map->NumberOfCountries());
  if (!saved.resume.flags) s.Flags = TurnFlags{};
  if (!saved.resume.eventPending) s.EventPending = false;
  s.AppState = kAppPlaying;

  // A game saved outside a run reports as the first game of seed 0.
  const int k = saved.resume.runGame.value_or(1);
  const std::uint64_t seed = saved.resume.runSeed.value_or(0);
  const GameOutcome r = PlayOn(g, maxRounds);
  if (!r.fault.empty()) {
    out.flush();
    err << "tumbra-cli resume: game " << k << " seed " << seed << " round " << r.rounds << ": "
        << r.fault << '\n';
    return 3;
  }
  const std::string name =
      r.winner != 0 ? PersonalityNames()[s.Players[r.winner].PlayerPersonality] : "";
  out << OutcomeLine(k, seed, r, name);
  return 0;
}

}  // namespace tumbra::cli
