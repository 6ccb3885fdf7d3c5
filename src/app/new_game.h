// The ways a game begins: a new map, the last map, a map file, a saved game, joining a host.
#pragma once

namespace tumbra {

struct Game;
struct SavedGame;

// Returns true to go ahead. With network slots this program hosts and shows the lobby first.
bool HostIfNeeded(Game& g);
void NewGameNewMap(Game& g);
// "New Game, Same Map" is the last map read in again (false when there is none or it cannot be
// read: the old commentary is back) and a game started on it.
bool LoadSameMap(Game& g);
void NewGameSameMap(Game& g);
// The steps shared by "New Game, Same Map" and "New Game, Load Map" once the map is in: the
// lobby when there are network seats, then the game started and sent to the clients.
void StartOnLoadedMap(Game& g);
void NewGameLoadMap(Game& g);
void LoadSavedGame(Game& g);
// The steps after a saved game is loaded: the window set up for play, the snapshot written, and
// play going on at the saved turn and phase.
void ResumeLoadedGame(Game& g, const SavedGame& saved);
void JoinNetworkGame(Game& g);
// A client's game once the host's map and options are in: the window set up for play.
void StartJoinedGame(Game& g);
// Takes the options and players of a map file, not its map, and says so in the commentary.
void GetOptionsFromMapFile(Game& g);

}  // namespace tumbra
