// A host lobby and its clients in one process over in-memory connections, driven only by their
// pumps; and raw peers that send hand-made frames and read back what arrives.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/lobby_window.h"
#include "net/frame.h"
#include "net/lobby.h"
#include "net/payload.h"
#include "net/transport.h"
#include "platform/scripted_connection.h"

namespace tumbra {

struct RecordingListener : LobbyListener {
  void ColorListChanged() override { ++listChanges; }
  void PlayFanfare(int color) override { fanfares.push_back(color); }
  void PlayError() override { ++errors; }
  void ShowNoServer() override { ++noServer; }
  void HideWindow() override { ++hides; }
  void LeftNetworkGame() override { ++left; }

  int listChanges = 0;
  std::vector<int> fanfares;
  int errors = 0;
  int noServer = 0;
  int hides = 0;
  int left = 0;
};

// One program: its state, transport, lobby and what the lobby asked of the program.
struct LobbyProgram {
  explicit LobbyProgram(NetRoleValue role, Platform* platform = nullptr)
      : net(role), lobby(state, net, &listener, platform) {
    SetPlayerDefaults(state);
  }
  LobbyWindowModel Window() const { return BuildLobbyWindow(lobby); }
  std::string SeatStatus(int slot) const { return Window().rows[slot].status; }

  GameState state;
  NetTransport net;
  RecordingListener listener;
  NetLobby lobby;
};

// The payloads of every whole frame in `bytes`, checksums checked.
inline std::vector<std::string> PayloadsIn(const std::string& bytes) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while ((at = bytes.find('$', at)) != std::string::npos) {
    const std::size_t end = bytes.find('%', at);
    if (end == std::string::npos) break;
    if (auto payload = OpenFrame(std::string_view(bytes).substr(at + 1, end - at - 1))) {
      out.push_back(*payload);
    }
    at = end + 1;
  }
  return out;
}

// A peer without a transport: sends frames as written and keeps what it received.
struct RawPeer {
  std::unique_ptr<MemoryConnection> end;
  std::vector<std::string> received;  // payloads

  void SendMessage(std::int32_t seq, const std::string& body) {
    end->Send(BuildFrame(MessagePayload(seq, body)));
  }
  void SendBytes(const std::string& bytes) { end->Send(bytes); }
  // Takes what arrived and acknowledges every sequenced message, as an honest peer does.
  void Collect() {
    for (const std::string& p : PayloadsIn(end->Receive())) {
      received.push_back(p);
      const Payload read = ReadPayload(p);
      if (read.kind == Payload::Kind::kMessage) end->Send(BuildFrame(AckPayload(read.message.seq)));
    }
  }
  bool Got(const std::string& payload) const {
    for (const std::string& p : received) {
      if (p == payload) return true;
    }
    return false;
  }
  // The bodies of the sequenced messages received, in order.
  std::vector<std::string> Bodies() const {
    std::vector<std::string> out;
    for (const std::string& p : received) {
      const Payload read = ReadPayload(p);
      if (read.kind == Payload::Kind::kMessage) out.push_back(read.message.body);
    }
    return out;
  }
};

// The host's table for these tests: a local human, two network seats, a computer, two empty.
inline void SetUpHostSlots(GameState& s) {
  SetPlayerDefaults(s);
  s.Players[1] = {"Hosty", kKindHuman, 1};
  s.Players[2] = {"Seat2", kKindNetwork, 3};
  s.Players[3] = {"Robo", kKindComputer, 5};
  s.Players[4] = {"Seat4", kKindNetwork, 9};
  s.Players[5].PlayerKind = kKindInactive;
  s.Players[6].PlayerKind = kKindInactive;
}

// Pumps every program once per tick until `done` holds; false when it never did.
inline bool PumpUntil(const std::vector<LobbyProgram*>& programs, const std::function<bool()>& done,
                      int maxTicks = 2000) {
  for (int t = 0; t < maxTicks; ++t) {
    if (done()) return true;
    for (LobbyProgram* p : programs) p->net.PumpNetwork(p->lobby);
  }
  return done();
}

inline void PumpTicks(const std::vector<LobbyProgram*>& programs, int ticks) {
  for (int t = 0; t < ticks; ++t) {
    for (LobbyProgram* p : programs) p->net.PumpNetwork(p->lobby);
  }
}

}  // namespace tumbra
