/*
 * Compares the lobby's network seats with a snapshot from the previous report and prints the
 * differences. Seats taken before construction are already in the first snapshot, so they are not
 * announced.
 */
#include "tools/cli/seat_changes.h"

#include "net/lobby.h"

namespace tumbra::cli {

SeatChanges::SeatChanges(const NetLobby& lobby) : lobby_(lobby), seen_(Now()) {}

std::array<SeatChanges::Seat, kNumSlots + 1> SeatChanges::Now() const {
  std::array<Seat, kNumSlots + 1> seats{};
  for (int s = 1; s <= kNumSlots; ++s) {
    if (lobby_.State().Players[s].PlayerKind != kKindNetwork) continue;
    seats[s].connection = lobby_.ConnectionOfSlot(s);
    if (seats[s].connection != 0) seats[s].name = lobby_.State().Players[s].PlayerName;
  }
  return seats;
}

void SeatChanges::Report(std::ostream& out) {
  const auto now = Now();
  for (int s = 1; s <= kNumSlots; ++s) {
    const Seat& was = seen_[s];
    const Seat& is = now[s];
    // The name counts too: a new name on the same connection in slot 3 gives "left 3", then
    // "joined 3 NAME".
    if (was.connection == is.connection && was.name == is.name) continue;
    if (was.connection != 0) out << "left " << s << std::endl;
    if (is.connection != 0) out << "joined " << s << ' ' << is.name << std::endl;
  }
  seen_ = now;
}

}  // namespace tumbra::cli
