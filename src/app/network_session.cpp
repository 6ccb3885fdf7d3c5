#include "app/network_session.h"

#include <cerrno>
#include <cstring>

#include "app/game.h"
#include "app/layout.h"
#include "app/menus.h"
#include "app/settings_collect.h"
#include "app/status_lines.h"
#include "app/windows.h"
#include "fx/sound.h"
#include "storage/file_error.h"

namespace tumbra {

void GameLobbyEvents::PlayFanfare(int color) { SoundFanfare(g_, color); }

void GameLobbyEvents::PlayError() { SoundError(g_); }

void GameLobbyEvents::ShowNoServer() {
  g_.platform.ShowMessage(kNoServerText, kNoServerTitle, MessageButtons::Ok,
                          MessageIcon::Critical);
}

void GameLobbyEvents::PlayerLeft(int slot) {
  g_.network.chat.AnnouncePlayerLeft(slot);
  SetCommentary(g_, PlayerLeftText(g_.state.Players[slot].PlayerName));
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

TransferListener::Cells GameTransferEvents::ApplyResolution(int resolution) {
  // The main window takes the host's size with a fresh title map; the game's map comes next.
  ChangeRes(g_);
  const ResolutionSize size = SizeForResolution(resolution);
  return {size.cellsX, size.cellsY};
}

void GameTransferEvents::ShowMapTooLarge() {
  g_.platform.ShowMessage(kMapTooLargeText, kMapTooLargeTitle, MessageButtons::Ok,
                          MessageIcon::Critical);
}

void GameTransferEvents::ShowMapRefused() {
  // The map data refused as a damaged map file's would be.
  ShowFileError(g_, "ReadMapData - ", EINVAL, std::strerror(EINVAL));
}

void GameTransferEvents::TakeMap(Map&& received) {
  *g_.map = std::move(received);
  // Neighbours, troop-digit cells and the drawing's variation are made here, as for a map file.
  g_.map->FinishUpLoad(g_.rng, g_.state.LastMapStamp);
  CollectMenuSettings(g_, true);
}

NetworkSession::NetworkSession(Game& g)
    : events(g),
      transport(kNetNone, &g.platform),
      lobby(g.state, transport, &events, &g.platform),
      transferEvents(g),
      transfer(g.state, transport, lobby, &transferEvents),
      sync(g, transport, lobby),
      dispatch(lobby, transfer, sync),
      chat(g.state, transport, [this] { return lobby.MyClientIndex(); }) {
  // Chat lines arrive at every stage, from the lobby to the end of the game.
  dispatch.SetChatSink([this, &g](int connection, int sender, const std::string& text) {
    chat.OnChat(connection, sender, text);
    // The host's word that a player left goes into the commentary line too, as on the host.
    if (transport.Role() == kNetClient && connection == 0 && sender == 0 &&
        PlayerLeftSlot(g.state, text) != 0) {
      SetCommentary(g, text);
    }
  });
}

void NetworkSession::CopyStateFrom(const NetworkSession& kept) {
  transport.CopyStateFrom(kept.transport);
  lobby.CopyStateFrom(kept.lobby);
  transfer.CopyStateFrom(kept.transfer);
  sync.CopyStateFrom(kept.sync);
  chat.CopyStateFrom(kept.chat);
  lastHostName = kept.lastHostName;
  connecting = kept.connecting;
  pumping = kept.pumping;
}

}  // namespace tumbra
