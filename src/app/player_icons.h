// The player-kind icons the main window paints beside the player panel during a game.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tumbra {

struct Game;

struct IconPlacement {
  int player;  // slot 1..6
  int icon;    // 1 human here, 2 computer, 3 human at the host, 4 network player
  int column;  // sheet column of the icon: mask in row 14, colour in row 13
  int x, y;    // window pixels
};

// The kinds a network client received from the host, slots 1..6 (entry 0 unused).
using HostKinds = std::array<std::int16_t, 7>;

// One placement per slot whose kind has an icon, only while a game runs (AppState 6).
// `labelSpacing` is the distance between the first two player-name labels and `panelTop` the
// top of the player panel. On a network client `hostKinds` gives the kinds as the host sent
// them; the client's own slot is the one it holds as a human here.
std::vector<IconPlacement> PlayerKindIcons(const Game& g, double labelSpacing, double panelTop,
                                           const std::optional<HostKinds>& hostKinds = {});

}  // namespace tumbra
