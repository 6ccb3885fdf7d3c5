// One connection row of the transport: the connection itself and its tables (StringQ, MsgQ,
// Qtimer, NetArray, DataArray), plus what it needs to absorb repeats and report a loss once.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "net/message_queue.h"
#include "net/receive_buffer.h"
#include "platform/connection.h"

namespace tumbra {

struct Link {
  std::unique_ptr<Connection> connection;
  ReceiveBuffer StringQ;
  MessageQueue MsgQ;
  std::int32_t Qtimer = 0;
  // Host: 0 row free, 99 accepted without a seat, 1..6 the slot this client plays.
  std::int16_t NetArray = 0;
  // Host: map rows this client confirmed during the set-up transfer.
  std::int16_t DataArray = 0;
  // The last sequence number acknowledged here: that message was taken, so a resend of it is
  // acknowledged again but not handed on twice.
  std::int32_t lastAckSent = 0;
  // A goodbye (or the connection's loss) has been reported for this connection.
  bool goodbyeReported = false;
  // The chat frames taken in the current second, which began at chatSecondStartMs.
  std::int64_t chatSecondStartMs = 0;
  int chatFramesThisSecond = 0;

  bool Connected() const { return connection && connection->IsOpen(); }
  // Frames the payload and sends it when connected.
  void SendPayload(std::string_view payload);
  // Moves what has arrived into StringQ, as much as it has room for. True when nothing more
  // waited on the connection.
  bool Pull();
  // A new connection on this row starts with clean receive and send state.
  void Attach(std::unique_ptr<Connection> fresh);
  // Closes and forgets the connection.
  void Drop();
};

}  // namespace tumbra
