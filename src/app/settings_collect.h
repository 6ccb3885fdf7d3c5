// Turning the options into the values a game or a new map needs.
#pragma once

#include <cstdint>

#include "map/create_map.h"

namespace tumbra {

struct Game;
struct GameSettings;

// Number of slots that play (kind above 0).
std::int16_t CalcNumPlayers(const Game& g);
// Number of slots held by humans at other computers; any makes this program the host.
int CountNetworkSlots(const Game& g);
// NumActivePlayers, and with `parse` the naval factor from the Ships option.
void CollectMenuSettings(Game& g, bool parse);
// Borders, computer speed and sound from the check marks of the Preferences menu.
void CollectDrawSettings(Game& g);
// The arguments of a map of cellsX x cellsY cells made with these options for this many
// players (the country count is a multiple of the players that play).
MapArguments MapArgumentsFor(const GameSettings& s, int cellsX, int cellsY, int players);
// The arguments of the next map, from the terraform options and the number of players;
// also sets CountryCount. Needs the map's dimensions set for the resolution.
MapArguments CollectMapSettings(Game& g);

}  // namespace tumbra
