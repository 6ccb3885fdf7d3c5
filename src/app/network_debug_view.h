// The "Debugger" window's page without its window: the program's network tables as text, read
// afresh whenever the window shows them.
#pragma once

#include <array>
#include <string>

#include "net/message_queue.h"
#include "net/transport.h"

namespace tumbra {

struct Game;

struct NetworkDebugRow {
  std::string netArray, dataArray, qtimer;
  // What has arrived and is not yet a whole frame.
  std::string stringQ;
  // The first ten slots of the outgoing queue, empty where free.
  std::array<std::string, 10> msgQ{};
};

struct NetworkDebugView {
  std::string caption = "Debugger";
  // "MyClientIndex", "SeqNumber", "TurnInProgress", "Turn", "Phase" with their values.
  std::array<std::pair<std::string, std::string>, 5> values{};
  std::array<NetworkDebugRow, kNetRows + 1> rows{};  // 1..6
};

// Rows are the transport's: a host's clients 1..6, a client's host on row 1.
NetworkDebugView BuildNetworkDebugView(const Game& g);

}  // namespace tumbra
