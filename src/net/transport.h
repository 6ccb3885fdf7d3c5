// The network transport of one program: its connection rows, the program-wide sequence
// counter, sending (queued, or at once for acknowledgements, goodbyes and chat), and the pump
// that the 1 ms network timer calls. A host and its clients are separate objects, so one
// process can hold them all.
//
// A connection may be attached while it is still connecting; it counts as connected once open.
//
// Connection numbers: a host's clients are 1..6 (row = connection); a client's one connection
// to the host is 0 (row 1). Any other number is refused or ignored.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "net/link.h"
#include "net/net_handler.h"
#include "net/return_code.h"
#include "net/sequence.h"
#include "platform/connection.h"
#include "platform/platform.h"
#include "rules/game_state.h"

namespace tumbra {

enum class QueueResult {
  kQueued,
  kQueueFull,  // all 15 slots still taken after waiting (or without a platform to wait on)
  kRefused,    // empty, over-long or holding "$" or "%", or no such connection
};

constexpr int kNetRows = 6;

// A full queue that has waited this long without an acknowledgement gives its peer up: the
// connection is closed and the pump reports the peer gone. A peer that never acknowledges, or
// whose acknowledgements sit behind messages of its own still unread, would hold the program
// in the wait for good.
constexpr std::int64_t kFullQueueGiveUpMs = 30000;

// A host shows and relays at most this many chat lines a second from one connection; the rest
// are dropped. People typing never come near it, and a peer that sends more cannot swamp the
// other players with its relayed lines.
constexpr int kMaxChatFramesPerSecond = 10;

class NetTransport {
 public:
  // `role` is kNetHost or kNetClient. With a platform, a full queue waits by letting events run
  // (the pump and arriving acknowledgements among them), and a "not yet" yields once.
  explicit NetTransport(NetRoleValue role, Platform* platform = nullptr);

  NetRoleValue Role() const { return role_; }
  // The role of the next network window: every connection is closed and the tables cleared,
  // while the sequence counter runs on across games.
  void SetRole(NetRoleValue role);
  // Puts a new connection on its row, replacing any old one; false for a bad number.
  bool Attach(int connection, std::unique_ptr<Connection> fresh);
  bool IsConnected(int connection) const;

  // Sending.
  QueueResult QueueMessage(int connection, std::string_view body);
  void SendAck(int connection, std::int32_t seq);
  void BroadcastGoodbye();
  // "SeeYa" to one connection at once, if it is connected.
  void SendGoodbye(int connection);
  // False when the text holds "$", "%" or "@", would make a frame too long, or the
  // connection is not there.
  bool SendChatFrame(int connection, int sender, std::string_view text);

  // Receiving.
  ReturnCode DispatchMessage(int connection, std::string_view frame, NetHandler& handler);
  void AckReceived(int connection, std::int32_t seq);
  // One tick of the network timer: at most one frame taken per connection, then the heads of
  // the queues sent as their timers run out.
  void PumpNetwork(NetHandler& handler);

  // A program put back to a moment kept earlier (the fuzzing harnesses start their inputs in
  // the middle of a game): this transport takes on the kept one's role, counters and tables
  // and keeps its own connections, which Reattach then puts on their rows.
  void CopyStateFrom(const NetTransport& kept);
  // Puts a connection on its row without clearing the row's tables; false for a bad number.
  bool Reattach(int connection, std::unique_ptr<Connection> fresh);

  // Housekeeping.
  void ResetNetwork();
  void CloseConnection(int connection);
  void ClearQueue(int connection);

  // The tables, by connection number; a bad number reads as 0 / empty and writes nothing.
  std::int16_t NetArray(int connection) const;
  void SetNetArray(int connection, std::int16_t value);
  std::int16_t DataArray(int connection) const;
  void SetDataArray(int connection, std::int16_t value);
  std::int32_t Qtimer(int connection) const;
  const MessageQueue& MsgQ(int connection) const;
  const ReceiveBuffer& StringQ(int connection) const;

  // When a frame last arrived on any connection (the platform's clock), 0 before the first.
  std::int64_t LastArrivalMs() const { return lastArrivalMs_; }

  SequenceCounter& Sequence() { return sequence_; }
  const SequenceCounter& Sequence() const { return sequence_; }
  std::int32_t AckTimeout() const { return ackTimeout_; }
  // Takes effect from the next resend countdown; below 1 reads as 1.
  void SetAckTimeout(std::int32_t ticks) { ackTimeout_ = ticks < 1 ? 1 : ticks; }

 private:
  // The row of a connection number, or 0 when this role has no such connection.
  int RowOf(int connection) const;
  // The connection number of a row, as handed to the handler.
  int ConnectionOfRow(int row) const;
  const Link& LinkOf(int connection) const;
  void ReceiveStep(int row, NetHandler& handler);
  // Takes the acknowledgements at the front of what has arrived on a row.
  void TakeLeadingAcks(int row);
  // Host: whether one more chat frame from this row fits its second's allowance (counting it).
  bool ChatAllowed(int row);
  void SendStep(int row);

  NetRoleValue role_;
  Platform* platform_;
  SequenceCounter sequence_;
  std::int32_t ackTimeout_ = 250;
  std::int64_t lastArrivalMs_ = 0;
  std::array<Link, kNetRows + 1> links_{};  // row 0 stays empty
};

}  // namespace tumbra
