// The ways a game begins: a new map, the last map, a map file, a saved game, joining a host.
#pragma once

namespace tumbra {

struct Game;

// Returns true to go ahead. With network slots this program hosts and shows the lobby first.
bool HostIfNeeded(Game& g);
void NewGameNewMap(Game& g);
void NewGameSameMap(Game& g);
void NewGameLoadMap(Game& g);
void LoadSavedGame(Game& g);
void JoinNetworkGame(Game& g);
void GetOptionsFromMapFile(Game& g);

}  // namespace tumbra
