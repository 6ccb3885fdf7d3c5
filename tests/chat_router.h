// A handler that hands received chat frames to a chat, as the handlers of a running game do,
// and takes nothing else.
#pragma once

#include <string>

#include "net/chat.h"
#include "net/net_handler.h"

namespace tumbra {

struct ChatRouter : NetHandler {
  explicit ChatRouter(NetChat& chat) : chat(chat) {}
  ReturnCode OnMessage(int, const NetMessage&) override { return ReturnCode::kNone; }
  void OnChat(int connection, int sender, const std::string& text) override {
    chat.OnChat(connection, sender, text);
  }
  ReturnCode OnGoodbye(int) override { return ReturnCode::kNone; }
  void ActOnReturnCode(ReturnCode) override {}
  NetChat& chat;
};

}  // namespace tumbra
