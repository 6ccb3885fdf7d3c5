// The one handler the pump feeds: each message goes to the part of the network code that owns
// its keyword (the lobby, the set-up transfer, the moves of the game), chat lines to the chat, and a lost peer to the
// lobby first and then to the transfer, which may be complete without it.
#pragma once

#include <functional>
#include <string>

#include "net/game_sync.h"
#include "net/lobby.h"
#include "net/net_handler.h"
#include "net/setup_transfer.h"

namespace tumbra {

class NetDispatch : public NetHandler {
 public:
  using ChatSink = std::function<void(int connection, int sender, const std::string& text)>;

  NetDispatch(NetLobby& lobby, SetupTransfer& transfer, GameSync& sync)
      : lobby_(lobby), transfer_(transfer), sync_(sync) {}
  void SetChatSink(ChatSink sink) { chat_ = std::move(sink); }

  ReturnCode OnMessage(int connection, const NetMessage& message) override;
  void OnChat(int connection, int sender, const std::string& text) override;
  ReturnCode OnGoodbye(int connection) override;
  void ActOnReturnCode(ReturnCode code) override { lobby_.ActOnReturnCode(code); }

 private:
  NetLobby& lobby_;
  SetupTransfer& transfer_;
  GameSync& sync_;
  ChatSink chat_;
};

}  // namespace tumbra
