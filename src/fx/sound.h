// Sound effects: one routine per kind of event. Files come from the Sfx folder; which numbered
// variant plays is drawn from the game's display generator, so sound never changes a game.
#pragma once

#include <string>

namespace tumbra {

struct GameScene;

// Plays SfxFolder + name without waiting, replacing a sound still playing; nothing at all
// (not even a look at the file) while Sound is Off.
void PlaySfx(GameScene& g, const std::string& name);

void SoundTroopsDown(GameScene& g, int colour);
void SoundTroopsUp(GameScene& g, int colour);
void SoundFanfare(GameScene& g, int colour);
void SoundPort(GameScene& g);
void SoundSmallBoom(GameScene& g);
void SoundMediumBoom(GameScene& g);
void SoundLargeBoom(GameScene& g);
void SoundPass(GameScene& g);
void SoundWin(GameScene& g);
void SoundSplash(GameScene& g);
void SoundBonus(GameScene& g);
void SoundError(GameScene& g);
void SoundTitleBoom(GameScene& g);

}  // namespace tumbra
