/*
 * Turns the network by hand for the time before and after play, when no game loop runs: each tick
 * lets events run, then sleeps briefly so that the callers' loops do not spin.
 */
#include "tools/cli/net_session.h"

#include <thread>

#include "net/lobby.h"
#include "net/transport.h"
#include "platform/platform.h"
#include "rules/game_state.h"

namespace tumbra::cli {

namespace {

// About what the game's window waits for its goodbyes to get out.
constexpr auto kGoodbyeTime = std::chrono::milliseconds(600);

}  // namespace

int DefaultNetPort() { return GameState().NetPort; }

void WaitATick(Platform& platform) {
  platform.DoEvents();
  std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void NetworkTick(Platform& platform, NetTransport& net, NetLobby& lobby) {
  platform.DoEvents();
  net.PumpNetwork(lobby);
  std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void LeaveWithGoodbye(Platform& platform, NetLobby& lobby) {
  lobby.LeaveNetworkGame();
  // The wait lasts its full time, and runs events without pumping the transport any more.
  const auto end = std::chrono::steady_clock::now() + kGoodbyeTime;
  while (std::chrono::steady_clock::now() < end) WaitATick(platform);
}

}  // namespace tumbra::cli
