#include "net/transport.h"

#include <utility>

#include "net/frame.h"
#include "net/payload.h"

namespace tumbra {

NetTransport::NetTransport(NetRoleValue role, Platform* platform)
    : role_(role), platform_(platform) {}

void NetTransport::SetRole(NetRoleValue role) {
  for (Link& link : links_) link.Drop();
  ResetNetwork();
  role_ = role;
}

int NetTransport::RowOf(int connection) const {
  if (role_ == kNetClient) return connection == 0 ? 1 : 0;
  if (role_ == kNetHost && connection >= 1 && connection <= kNetRows) return connection;
  return 0;
}

int NetTransport::ConnectionOfRow(int row) const { return role_ == kNetClient ? 0 : row; }

const Link& NetTransport::LinkOf(int connection) const { return links_[RowOf(connection)]; }

bool NetTransport::Attach(int connection, std::unique_ptr<Connection> fresh) {
  const int row = RowOf(connection);
  if (row == 0 || !fresh) return false;
  links_[row].Attach(std::move(fresh));
  return true;
}

void NetTransport::CopyStateFrom(const NetTransport& kept) {
  role_ = kept.role_;
  sequence_ = kept.sequence_;
  ackTimeout_ = kept.ackTimeout_;
  lastArrivalMs_ = kept.lastArrivalMs_;
  for (std::size_t row = 0; row < links_.size(); ++row) {
    Link& link = links_[row];
    const Link& from = kept.links_[row];
    link.StringQ = from.StringQ;
    link.MsgQ = from.MsgQ;
    link.Qtimer = from.Qtimer;
    link.NetArray = from.NetArray;
    link.DataArray = from.DataArray;
    link.lastAckSent = from.lastAckSent;
    link.goodbyeReported = from.goodbyeReported;
    link.chatSecondStartMs = from.chatSecondStartMs;
    link.chatFramesThisSecond = from.chatFramesThisSecond;
  }
}

bool NetTransport::Reattach(int connection, std::unique_ptr<Connection> fresh) {
  const int row = RowOf(connection);
  if (row == 0 || !fresh) return false;
  links_[row].connection = std::move(fresh);
  return true;
}

bool NetTransport::IsConnected(int connection) const {
  const int row = RowOf(connection);
  return row != 0 && links_[row].Connected();
}

QueueResult NetTransport::QueueMessage(int connection, std::string_view body) {
  const int row = RowOf(connection);
  if (row == 0 || body.empty() || HasFrameMark(body)) return QueueResult::kRefused;
  Link& link = links_[row];
  // A full queue waits for an acknowledgement; the pump runs among the pending events. The
  // wait may have begun inside the pump (a relay), which then cannot run: the head still goes
  // out as its timer says, and acknowledgements at the front of what arrives are taken here.
  // Its resend timer counts real milliseconds, as the pump's ticks do, whether or not this
  // desktop's sleeps take time. A peer that takes nothing for kFullQueueGiveUpMs is given up.
  const std::int64_t waitStartMs = platform_ ? platform_->NowMs() : 0;
  std::int64_t lastStepMs = waitStartMs;
  while (link.MsgQ.Full() && platform_ && link.Connected() && !platform_->QuitRequested()) {
    platform_->DoEvents();
    TakeLeadingAcks(row);
    const std::int64_t now = platform_->NowMs();
    if (link.MsgQ.Full() && link.Connected() && now - waitStartMs >= kFullQueueGiveUpMs) {
      link.connection->Close();
      break;
    }
    if (now != lastStepMs) {
      lastStepMs = now;
      SendStep(row);
    }
    platform_->Sleep(1);
  }
  if (link.MsgQ.Full()) return QueueResult::kQueueFull;
  // The number is checked for length before it is spent.
  const std::int32_t next = sequence_.SeqNumber() % kMaxSequenceNumber + 1;
  std::string payload = MessagePayload(next, body);
  if (payload.size() > kMaxPayloadLength) return QueueResult::kRefused;
  sequence_.Next();
  const bool wasEmpty = link.MsgQ.Empty();
  link.MsgQ.Push(AddChecksum(payload));
  if (wasEmpty) link.Qtimer = 0;  // the next tick sends it
  return QueueResult::kQueued;
}

void NetTransport::SendAck(int connection, std::int32_t seq) {
  const int row = RowOf(connection);
  if (row == 0) return;
  links_[row].lastAckSent = seq;
  links_[row].SendPayload(AckPayload(seq));
}

void NetTransport::BroadcastGoodbye() {
  for (int row = 1; row <= kNetRows; ++row) {
    Link& link = links_[row];
    if (role_ == kNetHost && link.NetArray <= 0) continue;
    if (role_ == kNetClient && row != 1) continue;
    link.SendPayload(GoodbyePayload());
  }
}

void NetTransport::SendGoodbye(int connection) {
  const int row = RowOf(connection);
  if (row != 0) links_[row].SendPayload(GoodbyePayload());
}

bool NetTransport::SendChatFrame(int connection, int sender, std::string_view text) {
  const int row = RowOf(connection);
  // An "@" would cut the text short at the receiver, so it is refused with the frame marks.
  if (row == 0 || sender < 0 || sender > kMaxChatSender) return false;
  if (HasFrameMark(text) || text.find('@') != std::string_view::npos) return false;
  const std::string payload = ChatPayload(sender, text);
  if (payload.size() > kMaxPayloadLength) return false;
  links_[row].SendPayload(payload);
  return true;
}

ReturnCode NetTransport::DispatchMessage(int connection, std::string_view frame,
                                         NetHandler& handler) {
  const int row = RowOf(connection);
  if (row == 0) return ReturnCode::kNone;
  const std::optional<std::string> payload = OpenFrame(frame);
  if (!payload) return ReturnCode::kNone;  // the sender's resend brings a sequenced one again

  const Payload read = ReadPayload(*payload);
  switch (read.kind) {
    case Payload::Kind::kBad:
      return ReturnCode::kNone;
    case Payload::Kind::kAck:
      AckReceived(connection, read.ackSeq);
      return ReturnCode::kNone;
    case Payload::Kind::kGoodbye:
      if (links_[row].goodbyeReported) return ReturnCode::kNone;
      links_[row].goodbyeReported = true;
      return handler.OnGoodbye(connection);
    case Payload::Kind::kChat:
      if (ChatAllowed(row)) handler.OnChat(connection, read.chatSender, read.chatText);
      return ReturnCode::kNone;
    case Payload::Kind::kMessage:
      if (read.message.seq == links_[row].lastAckSent) {
        // Our acknowledgement was slow or lost; the message was taken already.
        SendAck(connection, read.message.seq);
        return ReturnCode::kNone;
      }
      return handler.OnMessage(connection, read.message);
  }
  return ReturnCode::kNone;
}

void NetTransport::TakeLeadingAcks(int row) {
  Link& link = links_[row];
  link.Pull();
  for (;;) {
    const std::optional<std::string> frame = link.StringQ.PeekFrame();
    if (!frame) return;
    const std::optional<std::string> payload = OpenFrame(*frame);
    const Payload read = payload ? ReadPayload(*payload) : Payload{};
    // Anything else waits for the pump, in its order.
    if (read.kind != Payload::Kind::kAck) return;
    link.StringQ.NextFrame();
    if (platform_) lastArrivalMs_ = platform_->NowMs();
    AckReceived(ConnectionOfRow(row), read.ackSeq);
  }
}

bool NetTransport::ChatAllowed(int row) {
  // A client hears every player through its host; the host's own clients are held to a rate.
  if (role_ != kNetHost || platform_ == nullptr) return true;
  Link& link = links_[row];
  const std::int64_t now = platform_->NowMs();
  if (link.chatFramesThisSecond == 0 || now - link.chatSecondStartMs >= 1000) {
    link.chatSecondStartMs = now;
    link.chatFramesThisSecond = 0;
  }
  if (link.chatFramesThisSecond >= kMaxChatFramesPerSecond) return false;
  ++link.chatFramesThisSecond;
  return true;
}

void NetTransport::AckReceived(int connection, std::int32_t seq) {
  const int row = RowOf(connection);
  if (row == 0) return;
  // A late or repeated acknowledgement names no queued head and changes nothing.
  if (links_[row].MsgQ.Acknowledge(seq)) links_[row].Qtimer = 0;
}

void NetTransport::ReceiveStep(int row, NetHandler& handler) {
  Link& link = links_[row];
  const int connection = ConnectionOfRow(row);
  bool drained = link.Pull();
  const std::optional<std::string> frame = link.StringQ.NextFrame();
  if (link.StringQ.Overflowed()) {
    // No frame is that long: the peer is broken or hostile. Its loss is reported below.
    link.StringQ.Clear();
    if (link.connection) link.connection->Close();
    drained = true;  // what else it sent is not read
  }
  if (frame) {
    if (platform_) lastArrivalMs_ = platform_->NowMs();
    ReturnCode code = DispatchMessage(connection, *frame, handler);
    if (code == ReturnCode::kGimmeAnotherChance) {
      if (platform_) platform_->DoEvents();
      code = ReturnCode::kNone;
    }
    handler.ActOnReturnCode(code);
    return;
  }
  // Once everything it sent has been taken, a connection gone without a goodbye counts as one.
  // One still connecting is not gone: a client may attach it at once and queue meanwhile.
  if (drained && link.connection && link.connection->State() == ConnectionState::kClosed) {
    link.Drop();
    if (!link.goodbyeReported) {
      link.goodbyeReported = true;
      handler.ActOnReturnCode(handler.OnGoodbye(connection));
    }
  }
}

void NetTransport::SendStep(int row) {
  Link& link = links_[row];
  if (role_ == kNetHost && link.NetArray < 1) return;
  if (!link.Connected()) return;
  link.Qtimer -= 1;
  if (link.Qtimer > 0) return;
  link.Qtimer = ackTimeout_;
  if (!link.MsgQ.Empty()) link.connection->Send("$" + link.MsgQ.Head() + "%");
}

void NetTransport::PumpNetwork(NetHandler& handler) {
  if (role_ == kNetClient) {
    ReceiveStep(1, handler);
    SendStep(1);
    return;
  }
  for (int row = 1; row <= kNetRows; ++row) ReceiveStep(row, handler);
  for (int row = 1; row <= kNetRows; ++row) SendStep(row);
}

void NetTransport::ResetNetwork() {
  for (Link& link : links_) {
    link.MsgQ.Clear();
    link.StringQ.Clear();
    link.Qtimer = 0;
    link.NetArray = 0;
    link.DataArray = 0;
  }
}

void NetTransport::CloseConnection(int connection) {
  const int row = RowOf(connection);
  if (row != 0) links_[row].Drop();
}

void NetTransport::ClearQueue(int connection) {
  const int row = RowOf(connection);
  if (row != 0) links_[row].MsgQ.Clear();
}

std::int16_t NetTransport::NetArray(int connection) const { return LinkOf(connection).NetArray; }

void NetTransport::SetNetArray(int connection, std::int16_t value) {
  const int row = RowOf(connection);
  if (row != 0) links_[row].NetArray = value;
}

std::int16_t NetTransport::DataArray(int connection) const { return LinkOf(connection).DataArray; }

void NetTransport::SetDataArray(int connection, std::int16_t value) {
  const int row = RowOf(connection);
  if (row != 0) links_[row].DataArray = value;
}

std::int32_t NetTransport::Qtimer(int connection) const { return LinkOf(connection).Qtimer; }

const MessageQueue& NetTransport::MsgQ(int connection) const { return LinkOf(connection).MsgQ; }

const ReceiveBuffer& NetTransport::StringQ(int connection) const {
  return LinkOf(connection).StringQ;
}

}  // namespace tumbra
