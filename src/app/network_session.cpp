#include "app/network_session.h"

#include "app/game.h"
#include "app/menus.h"
#include "fx/sound.h"

namespace tumbra {

void GameLobbyEvents::PlayFanfare(int color) { SoundFanfare(g_, color); }

void GameLobbyEvents::PlayError() { SoundError(g_); }

void GameLobbyEvents::ShowNoServer() {
  g_.platform.ShowMessage(kNoServerText, kNoServerTitle, MessageButtons::Ok,
                          MessageIcon::Critical);
}

void GameLobbyEvents::HideWindow() { g_.platform.CloseWindow(WindowId::Network); }

void GameLobbyEvents::LeftNetworkGame() {
  NetworkSession& n = g_.network;
  if (n.listener) n.listener->Close();
  n.listener.reset();
  g_.platform.SetTimer(TimerId::Net, kNetPumpInterval, false);
  SetupMenusForGameOver(g_);
  g_.platform.CloseWindow(WindowId::Network);
  g_.platform.CloseWindow(WindowId::Chat);
}

NetworkSession::NetworkSession(Game& g)
    : events(g), transport(kNetNone, &g.platform), lobby(g.state, transport, &events, &g.platform),
      chat(g.state, transport, [this] { return lobby.MyClientIndex(); }) {}

}  // namespace tumbra
