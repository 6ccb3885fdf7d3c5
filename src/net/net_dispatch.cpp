#include "net/net_dispatch.h"

namespace tumbra {

ReturnCode NetDispatch::OnMessage(int connection, const NetMessage& message) {
  if (SetupTransfer::Handles(message.Keyword())) return transfer_.OnMessage(connection, message);
  if (GameSync::Handles(message.Keyword())) return sync_.OnMessage(connection, message);
  return lobby_.OnMessage(connection, message);
}

void NetDispatch::OnChat(int connection, int sender, const std::string& text) {
  if (chat_) chat_(connection, sender, text);
}

ReturnCode NetDispatch::OnGoodbye(int connection) {
  const ReturnCode code = lobby_.OnGoodbye(connection);
  if (code != ReturnCode::kNone) return code;
  // The host's transfer may have been waiting only for the client that left.
  return transfer_.ClientLeft();
}

}  // namespace tumbra
