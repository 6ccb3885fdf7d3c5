// The "Network Options" window without its window: the TCP port and the acknowledgement
// timeout, for this run of the program only (the settings file does not keep them).
#pragma once

#include <string>

namespace tumbra {

struct GameState;
class Platform;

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

// What is wrong with the boxes, in the words the refusal shows, or nothing: a port outside
// 1..65535 or a timeout below 1 is one that no connection could use.
std::string NetworkOptionsProblem(const NetworkOptionsDialog& d);

// OK: the leading number of each box becomes the port and the timeout, and the window closes
// (true). A box that holds no usable value is refused with a message box that says why; then
// nothing is stored and the window stays open (false).
bool PressNetworkOptionsOk(const NetworkOptionsDialog& d, GameState& s, Platform& platform);

}  // namespace tumbra
