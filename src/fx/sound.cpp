#include "fx/sound.h"

#include <string>

#include "fx/game_scene.h"
#include "base/random.h"

namespace tumbra {

namespace {

constexpr int kColourCount = 12;

// Routines with numbered variants draw before they call PlaySfx, whatever the Sound setting:
// the display generator then runs the same sequence with sound on or off, so the debris and
// waves of a replay look the same either way.
int Variant(GameScene& g, int count) { return 1 + Int(count * g.viewRng.Draw()); }

void PlayNumbered(GameScene& g, const char* stem, int k) {
  PlaySfx(g, stem + std::to_string(k) + ".wav");
}

void PlayColour(GameScene& g, const char* stem, int colour) {
  if (colour < 1 || colour > kColourCount) return;
  PlayNumbered(g, stem, colour);
}

}  // namespace

void PlaySfx(GameScene& g, const std::string& name) {
  if (g.state.Settings.Sound == kSoundOff) return;
  g.platform.PlaySound(g.state.SfxFolder + name);
}

void SoundTroopsDown(GameScene& g, int colour) { PlayColour(g, "dn", colour); }
void SoundTroopsUp(GameScene& g, int colour) { PlayColour(g, "up", colour); }
void SoundFanfare(GameScene& g, int colour) { PlayColour(g, "fanfare", colour); }

void SoundPort(GameScene& g) { PlayNumbered(g, "port", Variant(g, 3)); }
void SoundSmallBoom(GameScene& g) { PlayNumbered(g, "smexp", Variant(g, 3)); }
void SoundMediumBoom(GameScene& g) { PlayNumbered(g, "mdexp", Variant(g, 3)); }
void SoundLargeBoom(GameScene& g) { PlayNumbered(g, "lgexp", Variant(g, 3)); }
void SoundPass(GameScene& g) { PlayNumbered(g, "ladeda", Variant(g, 3)); }
void SoundWin(GameScene& g) { PlayNumbered(g, "yay", Variant(g, 2)); }
void SoundSplash(GameScene& g) { PlayNumbered(g, "splash", Variant(g, 3)); }
void SoundBonus(GameScene& g) { PlayNumbered(g, "bonus", Variant(g, 3)); }

void SoundError(GameScene& g) { PlaySfx(g, "booboo.wav"); }

void SoundTitleBoom(GameScene& g) {
  // The comparison is made in single precision.
  const float r = static_cast<float>(g.viewRng.Draw());
  PlaySfx(g, r >= 0.3f ? "timpani2.wav" : "timpani1.wav");
}

}  // namespace tumbra
