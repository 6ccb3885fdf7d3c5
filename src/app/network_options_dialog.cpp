#include "app/network_options_dialog.h"

#include "rules/game_state.h"
#include "storage/text_fields.h"

namespace tumbra {

NetworkOptionsDialog OpenNetworkOptions(const GameState& s) {
  NetworkOptionsDialog d;
  d.portText = std::to_string(s.NetPort);
  d.ackText = std::to_string(s.AckTimeout);
  return d;
}

void PressNetworkOptionsOk(const NetworkOptionsDialog& d, GameState& s) {
  const std::optional<std::int32_t> port = ReadNumber32(d.portText);
  if (port && *port >= 1 && *port <= 65535) s.NetPort = *port;
  const std::optional<std::int16_t> ack = ReadNumber16(d.ackText);
  if (ack && *ack >= 1) s.AckTimeout = *ack;
}

}  // namespace tumbra
