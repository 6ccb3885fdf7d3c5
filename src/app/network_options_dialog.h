// The "Network Options" window without its window: the TCP port and the acknowledgement
// timeout, for this run of the program only (the settings file does not keep them).
#pragma once

#include <string>

namespace tumbra {

struct GameState;

struct NetworkOptionsDialog {
  std::string caption = "Network Options";
  std::string portCaption = "Port:";
  std::string ackCaption = "ACK timeout (msec):";
  std::string okCaption = "OK";
  std::string portText;
  std::string ackText;
};

// The boxes filled with the values in force.
NetworkOptionsDialog OpenNetworkOptions(const GameState& s);

// OK: the leading number of each box becomes the port and the timeout. A port outside
// 1..65535 or a timeout below 1, which no connection could use, keeps the value in force.
void PressNetworkOptionsOk(const NetworkOptionsDialog& d, GameState& s);

}  // namespace tumbra
