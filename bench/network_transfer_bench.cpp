// The set-up transfer of the largest map from a host to five clients over real loopback
// sockets, each program pumping its network about every millisecond as its timer would. The
// lobby is filled before timing; one iteration is the whole transfer, from the options to the
// last client's confirmation of its last row.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <thread>
#include <vector>

#include "app/game.h"
#include "app/network_window.h"
#include "bench/largest_map.h"
#include "platform/qt_console_platform.h"

namespace tumbra {
namespace {

constexpr int kClients = 5;

struct Program {
  std::ostringstream messages;
  QtConsolePlatform platform{messages};
  Game game{platform, 7};
};

void PumpAll(std::vector<std::unique_ptr<Program>>& all) {
  for (auto& p : all) {
    p->platform.DoEvents();
    NetTimerTick(p->game);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

template <typename Done>
bool PumpUntil(std::vector<std::unique_ptr<Program>>& all, Done done) {
  for (int i = 0; i < 20000; ++i) {
    if (done()) return true;
    PumpAll(all);
  }
  return done();
}

void BM_TransferLargestMapToFiveClients(benchmark::State& state) {
  std::vector<std::unique_ptr<Program>> all;
  for (int i = 0; i <= kClients; ++i) all.push_back(std::make_unique<Program>());
  Game& host = all[0]->game;
  bench::MakeLargestMap(host);
  for (int s = 2; s <= kClients + 1; ++s) host.state.Players[s].PlayerKind = kKindNetwork;
  host.state.NetPort = 0;
  host.state.NetRole = kNetHost;
  OpenNetworkWindow(host);
  const int port = host.network.listener->Port();
  for (int i = 1; i <= kClients; ++i) {
    Game& client = all[static_cast<std::size_t>(i)]->game;
    client.state.NetPort = port;
    client.state.NetRole = kNetClient;
    OpenNetworkWindow(client);
    if (!PressJoin(client, "127.0.0.1") ||
        !PumpUntil(all, [&] {
          return client.state.NetState == kNetStateChoosing && client.network.lobby.ListReceived();
        })) {
      state.SkipWithError("a client could not join");
      return;
    }
    PressSeat(client, i + 1, "");
    if (!PumpUntil(all, [&] { return client.network.lobby.MyClientIndex() == i + 1; })) {
      state.SkipWithError("a client got no seat");
      return;
    }
  }
  const auto allDone = [&] {
    for (auto& p : all)
      if (p->game.state.NetState != kNetStateTransferDone) return false;
    return true;
  };
  for (auto _ : state) {
    for (int i = 1; i <= kClients; ++i)
      all[static_cast<std::size_t>(i)]->game.state.NetState = kNetStateSeated;
    host.network.transfer.SendOptionsToAll(*host.map);
    if (!PumpUntil(all, allDone)) {
      state.SkipWithError("the transfer did not complete");
      return;
    }
  }
  state.counters["rows"] = host.map->Ysize();
  state.counters["countries"] = host.map->NumberOfCountries();
}
BENCHMARK(BM_TransferLargestMapToFiveClients)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tumbra
