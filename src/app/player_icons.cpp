#include "app/player_icons.h"

#include "app/game.h"
#include "base/random.h"
#include "fx/map_render.h"

namespace tumbra {

namespace {

int LocalIcon(std::int16_t kind) {
  switch (kind) {
    case kKindHuman: return 1;
    case kKindComputer: return 2;
    case kKindNetwork: return 4;
    default: return 0;
  }
}

// The host's kinds seen from a client: its humans sit at the host, and of the network players
// only the client's own slot is a human here.
int ClientIcon(std::int16_t hostKind, bool ownSlot) {
  switch (hostKind) {
    case kKindHuman: return 3;
    case kKindComputer: return 2;
    case kKindNetwork: return ownSlot ? 1 : 4;
    default: return 0;
  }
}

}  // namespace

std::vector<IconPlacement> PlayerKindIcons(const Game& g, double labelSpacing, double panelTop,
                                           const std::optional<HostKinds>& hostKinds) {
  std::vector<IconPlacement> icons;
  if (g.state.AppState != kAppPlaying) return icons;
  const bool client = g.state.NetRole == kNetClient && hostKinds.has_value();
  for (int i = 1; i <= kNumSlots; ++i) {
    const std::int16_t localKind = g.state.Players[i].PlayerKind;
    const int icon = client ? ClientIcon((*hostKinds)[i], localKind == kKindHuman) : LocalIcon(localKind);
    if (icon == 0) continue;
    icons.push_back({i, icon, sheet::kIconBase + icon, g.window.width - 100,
                     Nearest((i - 1) * labelSpacing + panelTop + 16.5)});
  }
  return icons;
}

}  // namespace tumbra
