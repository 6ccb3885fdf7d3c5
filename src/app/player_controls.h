// Which side-column controls the current player sees: Pass, the troop-move controls, Cancel and
// the country panel, by the kind of player whose turn it is and the phase.
#pragma once

namespace tumbra {

struct Game;

// Called at every phase and turn change and by Cancel. The Resign button is the commentary's
// business (UpdateMessages) except where a phase hides it here.
void SetUpPlayerControls(Game& g);

}  // namespace tumbra
