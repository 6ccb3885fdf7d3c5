/*
 * Links programs through a Board that the network and its listeners share. Listen gives a port an
 * empty queue, Connect makes a connection pair and queues the far end there, and Accept hands out
 * the queued ends, oldest first. A port counts as taken while it has an entry in the map, even an
 * empty one, and closing its listener removes the entry.
 */
#include "platform/scripted_network.h"

#include <deque>
#include <map>
#include <utility>

#include "platform/scripted_connection.h"

namespace tumbra {

struct ScriptedNetwork::Board {
  // The connections waiting at each listened port, not accepted yet.
  std::map<int, std::deque<std::unique_ptr<Connection>>> waiting;
  int nextFreePort = 50000;
};

namespace {

class ScriptedListener : public Listener {
 public:
  ScriptedListener(std::shared_ptr<ScriptedNetwork::Board> board, int port, std::string error)
      : board_(std::move(board)), port_(port), error_(std::move(error)) {}
  ~ScriptedListener() override { ScriptedListener::Close(); }

  bool IsListening() const override { return port_ != 0; }
  int Port() const override { return port_; }
  std::string ErrorText() const override { return error_; }
  std::unique_ptr<Connection> Accept() override {
    auto it = board_->waiting.find(port_);
    if (port_ == 0 || it == board_->waiting.end() || it->second.empty()) return nullptr;
    std::unique_ptr<Connection> next = std::move(it->second.front());
    it->second.pop_front();
    return next;
  }
  void Close() override {
    if (port_ == 0) return;
    // Requests nobody took are refused: their other ends see the connection close.
    auto it = board_->waiting.find(port_);
    if (it != board_->waiting.end()) {
      for (auto& c : it->second) c->Close();
      board_->waiting.erase(it);
    }
    // Zero marks the listener as closed. Without it, a second Close, such as the destructor's,
    // could erase the queue of a newer listener on the same port.
    port_ = 0;
  }

 private:
  // Shared ownership lets a listener outlive the ScriptedNetwork that made it.
  std::shared_ptr<ScriptedNetwork::Board> board_;
  int port_;
  std::string error_;
};

}  // namespace

ScriptedNetwork::ScriptedNetwork() : board_(std::make_shared<Board>()) {}
ScriptedNetwork::~ScriptedNetwork() = default;

std::unique_ptr<Listener> ScriptedNetwork::Listen(int port) {
  if (port == 0) {
    while (board_->waiting.count(board_->nextFreePort) != 0) ++board_->nextFreePort;
    // The counter only moves up, so a port given out here is not given out again after it closes.
    port = board_->nextFreePort++;
  }
  if (port < 1 || port > 65535 || board_->waiting.count(port) != 0) {
    return std::make_unique<ScriptedListener>(board_, 0, "The address is already in use.");
  }
  // Indexing creates the empty queue, which is what marks the port as taken and lets Connect find
  // it.
  board_->waiting[port];
  return std::make_unique<ScriptedListener>(board_, port, "");
}

std::unique_ptr<Connection> ScriptedNetwork::Connect(const std::string& /*host*/, int port) {
  auto [near, far] = MakeMemoryConnectionPair();
  auto it = board_->waiting.find(port);
  if (it == board_->waiting.end()) {
    near->Close();
  } else {
    it->second.push_back(std::move(far));
  }
  std::unique_ptr<Connection> mine = std::move(near);
  return mine;
}

}  // namespace tumbra
