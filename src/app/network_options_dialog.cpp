/*
 * Carries two settings from the game state into text boxes and back. The same two parsers serve
 * both the check and the store, so a value that passes the check is the value stored.
 */
#include "app/network_options_dialog.h"

#include <cstdint>
#include <optional>

#include "platform/platform.h"
#include "rules/game_state.h"
#include "storage/text_fields.h"

namespace tumbra {

NetworkOptionsDialog OpenNetworkOptions(const GameState& s) {
  NetworkOptionsDialog d;
  d.portText = std::to_string(s.NetPort);
  d.ackText = std::to_string(s.AckTimeout);
  return d;
}

namespace {

// Read as 32 bits because ports above 32767 do not fit in a signed 16-bit number.
std::optional<std::int32_t> UsablePort(const std::string& text) {
  const std::optional<std::int32_t> port = ReadNumber32(text);
  if (port && *port >= 1 && *port <= 65535) return port;
  return std::nullopt;
}

std::optional<std::int16_t> UsableTimeout(const std::string& text) {
  const std::optional<std::int16_t> ack = ReadNumber16(text);
  if (ack && *ack >= 1) return ack;
  return std::nullopt;
}

}  // namespace

std::string NetworkOptionsProblem(const NetworkOptionsDialog& d) {
  if (!UsablePort(d.portText)) return "The port must be a number from 1 to 65535.";
  if (!UsableTimeout(d.ackText))
    return "The ACK timeout must be a number of milliseconds from 1 to 32767.";
  return {};
}

bool PressNetworkOptionsOk(const NetworkOptionsDialog& d, GameState& s, Platform& platform) {
  // Both boxes are checked before either is stored, so a bad timeout cannot leave a new port
  // behind. The dereferences below rely on this check.
  if (const std::string problem = NetworkOptionsProblem(d); !problem.empty()) {
    platform.ShowMessage(problem, d.caption, MessageButtons::Ok, MessageIcon::None);
    return false;
  }
  s.NetPort = *UsablePort(d.portText);
  s.AckTimeout = *UsableTimeout(d.ackText);
  return true;
}

}  // namespace tumbra
