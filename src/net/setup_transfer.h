// Handing a started game to the clients: the options, the map's size and counts, whose turn it
// is, every country's colour, type, owner and troops, the names and the grid row by row. Each
// client answers every block before it gets the next, so clients of different speed go on
// independently. A client collects the map apart from its own and takes it on only when the
// last row is in and every cell checks out.
#pragma once

#include <cstdint>
#include <string>

#include "map/map.h"
#include "net/net_handler.h"
#include "net/transport.h"
#include "rules/game_state.h"

namespace tumbra {

class NetLobby;

constexpr const char* kOptionsAndStuffKeyword = "OptionsAndStuff";
constexpr const char* kGotFirstOneKeyword = "GotFirstOne";
constexpr const char* kCountryDataKeyword = "CountryData";
constexpr const char* kGotCountryDataKeyword = "GotCountryData";
constexpr const char* kLandNameDataKeyword = "LandNameData";
constexpr const char* kGotLandNameDataKeyword = "GotLandNameData";
constexpr const char* kWaterNameDataKeyword = "WaterNameData";
constexpr const char* kGotWaterNameDataKeyword = "GotWaterNameData";
constexpr const char* kMapLineKeyword = "MapLine";
constexpr const char* kGotMapLineKeyword = "GotMapLine";
constexpr const char* kStickAForkInMeKeyword = "StickAForkInMe";

// "OptionsAndStuff" carries 24 fields, its keyword included.
constexpr int kOptionsFields = 24;

constexpr const char* kMapTooLargeText =
    "The game you are joining is using a map too big for your desktop.";
constexpr const char* kMapTooLargeTitle = "Map Too Large";

// What the transfer asks of the program around it.
class TransferListener {
 public:
  struct Cells {
    int x = 0, y = 0;
  };
  virtual ~TransferListener() = default;
  // Client: the host's resolution is taken on (the main window changes size); the map cells it
  // has.
  virtual Cells ApplyResolution(int resolution) = 0;
  // Client: the host's map is bigger than this screen.
  virtual void ShowMapTooLarge() {}
  // Client: the whole map has arrived but cannot be played (a country with more than 20
  // neighbours); the client leaves.
  virtual void ShowMapRefused() {}
  // Client: the whole map has arrived and checks out; the program takes it on.
  virtual void TakeMap(Map&& received) = 0;
};

class SetupTransfer {
 public:
  SetupTransfer(GameState& state, NetTransport& net, NetLobby& lobby,
                TransferListener* listener = nullptr);

  // Whether a message belongs to the transfer.
  static bool Handles(const std::string& keyword);

  // Takes on a kept transfer's state (a program put back to a moment kept earlier).
  void CopyStateFrom(const SetupTransfer& kept);

  // Host: starts the chain for every seated client, from the game as started on `map`.
  void SendOptionsToAll(const Map& map);
  // Host: a client left during the transfer; the transfer may be complete without it.
  ReturnCode ClientLeft();

  ReturnCode OnMessage(int connection, const NetMessage& message);

  // The progress bar: shown during the transfer, in percent.
  bool ProgressShown() const { return progressShown_; }
  int ProgressPercent() const { return percent_; }

  // The texts of the blocks, as sent.
  static std::string BuildOptions(const GameState& state, const Map& map);
  static std::string BuildCountryData(const Map& map);
  static std::string BuildLandNames(const Map& map);
  static std::string BuildWaterNames(const Map& map);
  static std::string BuildMapLine(const Map& map, int y);

 private:
  ReturnCode HostMessage(int connection, const NetMessage& message);
  ReturnCode ClientMessage(const NetMessage& message);
  ReturnCode OnOptions(const NetMessage& message);
  bool TakeCountryData(const NetMessage& message);
  bool TakeLandNames(const NetMessage& message);
  bool TakeWaterNames(const NetMessage& message);
  bool TakeMapLine(const NetMessage& message, int& row);
  ReturnCode OnGotMapLine(int connection, const NetMessage& message);
  // Host: true once every seated client has confirmed the last row.
  bool AllClientsDone() const;
  void UpdateHostProgress();
  ReturnCode Acknowledged(int connection, const NetMessage& message, const std::string& reply);

  GameState& state_;
  NetTransport& net_;
  NetLobby& lobby_;
  TransferListener* listener_;
  const Map* hostMap_ = nullptr;
  // Client: the map as it arrives, and which rows are in.
  Map staged_;
  std::vector<bool> rowIn_;
  bool progressShown_ = false;
  int percent_ = 0;
};

}  // namespace tumbra
