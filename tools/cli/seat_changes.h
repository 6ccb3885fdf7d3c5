// The host's lobby as lines for programs that watch it: who took which network seat and who left
// one, as it happens.
#pragma once

#include <array>
#include <ostream>
#include <string>

#include "base/limits.h"

namespace tumbra {
class NetLobby;
}

namespace tumbra::cli {

class SeatChanges {
 public:
  explicit SeatChanges(const NetLobby& lobby);

  // Writes "left SLOT" for each seat that lost its client and "joined SLOT NAME" for each that
  // gained one since the last call, a line at a time, flushed. A seat that changed hands between
  // two calls gives both lines.
  void Report(std::ostream& out);

 private:
  struct Seat {
    int connection = 0;  // 0: open
    std::string name;
  };
  std::array<Seat, kNumSlots + 1> Now() const;

  const NetLobby& lobby_;
  std::array<Seat, kNumSlots + 1> seen_{};
};

}  // namespace tumbra::cli
