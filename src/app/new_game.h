// The ways a game begins: a new map, the last map, a map file, a saved game, joining a host.
#pragma once

namespace tumbra {

struct Game;
struct SavedGame;

// Returns true to go ahead. With network slots this program hosts and shows the lobby first.
bool HostIfNeeded(Game& g);
void NewGameNewMap(Game& g);
void NewGameSameMap(Game& g);
void NewGameLoadMap(Game& g);
void LoadSavedGame(Game& g);
// The steps after a saved game is loaded: the window set up for play, the snapshot written, and
// play going on at the saved turn and phase.
void ResumeLoadedGame(Game& g, const SavedGame& saved);
void JoinNetworkGame(Game& g);
// A client's game once the host's map and options are in: the window set up for play.
void StartJoinedGame(Game& g);
void GetOptionsFromMapFile(Game& g);

}  // namespace tumbra
