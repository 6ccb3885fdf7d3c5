/*
 * Carries framed payloads out and received bytes into StringQ for one row; attaching a connection
 * first closes the previous one and clears its receive and send state, but leaves NetArray and
 * DataArray to the caller.
 */
#include "net/link.h"

#include <utility>

#include "net/frame.h"

namespace tumbra {

void Link::SendPayload(std::string_view payload) {
  if (Connected()) connection->Send(BuildFrame(payload));
}

bool Link::Pull() {
  if (!connection) return true;
  const std::size_t room = StringQ.Room();
  if (room == 0) return false;
  const std::string arrived = connection->Receive(room);
  if (!arrived.empty()) StringQ.Append(arrived);
  // Filling the room exactly gives false, since more may still wait.
  return arrived.size() < room;
}

void Link::Attach(std::unique_ptr<Connection> fresh) {
  Drop();
  connection = std::move(fresh);
  StringQ.Clear();
  MsgQ.Clear();
  Qtimer = 0;
  lastAckSent = 0;
  goodbyeReported = false;
  chatSecondStartMs = 0;
  chatFramesThisSecond = 0;
}

void Link::Drop() {
  if (!connection) return;
  // Released before closing, so a re-entrant call sees the row already empty.
  std::unique_ptr<Connection> old = std::move(connection);
  old->Close();
}

}  // namespace tumbra
