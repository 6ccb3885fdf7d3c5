// What the layers above the transport (lobby, set-up transfer, in-game messages, chat) plug
// in. The transport calls it from its pump; each role and stage brings its own implementation.
#pragma once

#include <string>

#include "net/payload.h"
#include "net/return_code.h"

namespace tumbra {

class NetHandler {
 public:
  virtual ~NetHandler() = default;

  // A sequenced message. Accept: do the work and call SendAck (connection, message.seq), in the
  // order the keyword needs. Not yet: return kGimmeAnotherChance. Drop: return kNone without an
  // acknowledgement. Either way an unacknowledged message comes again with the sender's resend.
  virtual ReturnCode OnMessage(int connection, const NetMessage& message) = 0;
  // A chat line; relaying it on is the handler's decision.
  virtual void OnChat(int connection, int sender, const std::string& text) = 0;
  // The peer said "SeeYa", or its connection closed without one; reported once per connection.
  virtual ReturnCode OnGoodbye(int connection) = 0;
  // What a dispatch's return code means to the network window.
  virtual void ActOnReturnCode(ReturnCode code) = 0;
};

}  // namespace tumbra
