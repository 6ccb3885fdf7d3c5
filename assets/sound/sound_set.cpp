// The table of every sound file the game plays and the recipe that makes it.

#include "assets/sound/recipes.h"
#include "assets/sound/sounds.h"
#include "assets/sound/wav.h"

namespace tumbra {

namespace {

using sfx::Wave;

// The number in a file name is also the argument make receives, so count must stay within what the
// recipe accepts: Port, for one, picks from three jobs with variant - 1.
struct Family {
  const char* stem;
  int count;  // variants 1..count; 0 for a single file without a number
  Wave (*make)(int);
};

// Gives Nope the signature the table needs; the number is ignored.
Wave NopeOf(int) { return sfx::Nope(); }

constexpr Family kFamilies[] = {
    {"dn", 12, sfx::TroopsDown},  {"up", 12, sfx::TroopsUp},    {"fanfare", 12, sfx::Fanfare},
    {"port", 3, sfx::Port},       {"smexp", 3, sfx::SmallBoom}, {"mdexp", 3, sfx::MediumBoom},
    {"lgexp", 3, sfx::LargeBoom}, {"ladeda", 3, sfx::Whistle},  {"yay", 2, sfx::Cheer},
    {"splash", 3, sfx::Splash},   {"bonus", 3, sfx::Chime},     {"booboo", 0, NopeOf},
    {"timpani", 2, sfx::Timpani}};

std::string FileName(const Family& f, int k) {
  return std::string(f.stem) + (f.count == 0 ? "" : std::to_string(k)) + ".wav";
}

// Calls visit(name, family, variant) for every file, in table order.
template <typename Visit>
void ForEachFile(Visit visit) {
  for (const Family& f : kFamilies) {
    // The numbered loop below would yield nothing for a count of 0, so the single file is visited
    // here, with 0 as its variant.
    if (f.count == 0) {
      visit(FileName(f, 0), f, 0);
      continue;
    }
    for (int k = 1; k <= f.count; ++k) visit(FileName(f, k), f, k);
  }
}

}  // namespace

std::vector<std::string> SoundFileNames() {
  std::vector<std::string> names;
  ForEachFile([&](const std::string& name, const Family&, int) { names.push_back(name); });
  return names;
}

std::optional<std::string> MakeSoundFile(const std::string& name) {
  std::optional<std::string> bytes;
  ForEachFile([&](const std::string& file, const Family& f, int k) {
    // Names are compared before anything is made, so a lookup runs one recipe at most, and an
    // unknown name leaves bytes empty.
    if (!bytes && file == name) bytes = sfx::EncodeWav(f.make(k));
  });
  return bytes;
}

std::optional<FileError> WriteSoundFiles(const std::string& folder) {
  std::string base = folder;
  // An empty folder stays empty, which leaves bare file names instead of paths from the root.
  if (!base.empty() && base.back() != '/') base += '/';
  std::optional<FileError> error;
  ForEachFile([&](const std::string& name, const Family& f, int k) {
    // The visit can't be broken off, so after a failure the remaining files are passed over
    // without being made; those already written stay.
    if (!error) error = WriteFileReplacing(base + name, sfx::EncodeWav(f.make(k)));
  });
  return error;
}

}  // namespace tumbra
