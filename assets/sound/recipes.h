// The recipe of each family of sounds; the variant numbers are those of the file names.
#pragma once

#include "assets/sound/synth.h"

namespace tumbra::sfx {

// One per player colour 1..12: each colour has its own key, timbre and figure.
Wave TroopsDown(int colour);
Wave TroopsUp(int colour);
Wave Fanfare(int colour);

Wave SmallBoom(int variant);
Wave MediumBoom(int variant);
Wave LargeBoom(int variant);
Wave Splash(int variant);
Wave Port(int variant);

Wave Whistle(int variant);  // ladeda
Wave Cheer(int variant);    // yay
Wave Chime(int variant);    // bonus
Wave Nope();                // booboo
Wave Timpani(int variant);  // 1 a roll, 2 a single hit

}  // namespace tumbra::sfx
