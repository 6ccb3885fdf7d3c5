// Sound effects: one routine per kind of event. Files come from the Sfx folder; which numbered
// variant plays is drawn from the game's display generator, so sound never changes a game.
#pragma once

#include <string>

namespace tumbra {

struct Game;

// Plays SfxFolder + name without waiting, replacing a sound still playing; nothing at all
// (not even a look at the file) while Sound is Off.
void PlaySfx(Game& g, const std::string& name);

void SoundTroopsDown(Game& g, int colour);
void SoundTroopsUp(Game& g, int colour);
void SoundFanfare(Game& g, int colour);
void SoundPort(Game& g);
void SoundSmallBoom(Game& g);
void SoundMediumBoom(Game& g);
void SoundLargeBoom(Game& g);
void SoundPass(Game& g);
void SoundWin(Game& g);
void SoundSplash(Game& g);
void SoundBonus(Game& g);
void SoundError(Game& g);
void SoundTitleBoom(Game& g);

}  // namespace tumbra
