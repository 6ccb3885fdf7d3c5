// A handler that records what the transport hands it, and a helper to run pump ticks.
#pragma once

#include <string>
#include <vector>

#include "net/net_handler.h"
#include "net/transport.h"

namespace tumbra {

// Each callback appends to its own list in call order, so a test can compare whole lists with what
// it expects. The return values come from fields a test may change between ticks. The handler
// holds the transport by reference, so the transport must outlive it.
struct RecordingHandler : NetHandler {
  struct Received {
    int connection;
    std::int32_t seq;
    std::string body;
  };
  struct Chat {
    int connection;
    int sender;
    std::string text;
  };

  explicit RecordingHandler(NetTransport& net) : net(net) {}

  ReturnCode OnMessage(int connection, const NetMessage& message) override {
    received.push_back({connection, message.seq, message.body});
    // The acknowledgement goes out from here and only for an accepted message; with another answer
    // the message is still recorded but stays unacknowledged.
    if (answer == ReturnCode::kNone) net.SendAck(connection, message.seq);
    return answer;
  }
  void OnChat(int connection, int sender, const std::string& text) override {
    chats.push_back({connection, sender, text});
  }
  ReturnCode OnGoodbye(int connection) override {
    goodbyes.push_back(connection);
    return goodbyeAnswer;
  }
  void ActOnReturnCode(ReturnCode code) override {
    // kNone is left out, so an empty codes list means no tick asked for action.
    if (code != ReturnCode::kNone) codes.push_back(code);
  }

  std::vector<std::string> Bodies() const {
    std::vector<std::string> out;
    for (const Received& r : received) out.push_back(r.body);
    return out;
  }

  NetTransport& net;
  // kNone accepts and acknowledges; kGimmeAnotherChance answers "not yet".
  ReturnCode answer = ReturnCode::kNone;
  ReturnCode goodbyeAnswer = ReturnCode::kNone;
  std::vector<Received> received;
  std::vector<Chat> chats;
  std::vector<int> goodbyes;
  std::vector<ReturnCode> codes;
};

// Each tick is one PumpNetwork call.
inline void Pump(NetTransport& net, NetHandler& handler, int ticks = 1) {
  for (int i = 0; i < ticks; ++i) net.PumpNetwork(handler);
}

}  // namespace tumbra
