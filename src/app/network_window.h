// The network window's flows: opening it as the host's lobby or to join a host, its buttons and
// colour clicks, leaving a network game, and the network timer that pumps the connections.
#pragma once

#include <string>

namespace tumbra {

struct Game;

// Opening the window in the role NetRole names: the connections reset, the lobby shown, and
// the host listening on NetPort (a port that cannot be listened on is reported and the network
// game left). Starts the network timer.
void OpenNetworkWindow(Game& g);
// "Join!": connects to the host named in the box, waiting while events run. True when connected.
bool PressJoin(Game& g, const std::string& hostName);
// A click on the colour of seat `slot`, with the text of the player-name box.
void PressSeat(Game& g, int slot, const std::string& typedName);
// "Cancel", the abort flow, closing the program or leaving the game-over window in a network
// game: every peer hears the goodbye, then the program is back where no game runs.
void LeaveNetworkGame(Game& g);
// Host: the started game goes to every client while the window shows the transfer's progress;
// play begins when the last client has the whole map.
void SendGameToClients(Game& g);
// A client's own turn starts only once the link from its host has been quiet for a moment, so
// what the host decided at the turn's start (a random event) arrives before the first move.
// True on a host and without a network game.
bool HostHeardThisTurn(Game& g);
constexpr int kHostQuietMs = 300;

// One tick of the network timer: the host takes waiting connection requests into its lobby,
// then the connections are pumped.
void NetTimerTick(Game& g);

// How long "Join!" waits for a host that does not answer.
constexpr int kConnectWaitMs = 15000;

}  // namespace tumbra
