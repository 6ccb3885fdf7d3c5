// Making a new map from the game's options, with progress shown in the commentary line.
#pragma once

namespace tumbra {

struct Game;
struct MapArguments;

// "Creating map..." on the commentary line, then one more dot per step, letting events run.
void ShowProgress(Game& g);
// Builds the game's map (already sized for the resolution) from the given arguments.
void MakeNewMap(Game& g, const MapArguments& args);

}  // namespace tumbra
