// Moves between the copies of a network game. A move made here (a click, a computer player)
// is announced once: a client tells its host, the host tells every client. A move that arrives
// is checked by the same rules as a click, applied by the same routine, and, on the host,
// passed on to the other clients. The host takes a move only from the connection that holds
// that player's seat.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "net/net_handler.h"
#include "net/transport.h"
#include "rules/game_core.h"
#include "rules/move.h"
#include "rules/presentation.h"
#include "rules/statistics.h"

namespace tumbra {

class NetLobby;

// How long the host waits for a client's move to fit the game before it corrects that client.
constexpr std::int64_t kOutOfTurnGiveUpMs = 10000;

constexpr const char* kWeAreMovingKeyword = "WeAreMoving";
constexpr const char* kNoThankYaKeyword = "NoThankYa";
constexpr const char* kUncleKeyword = "Uncle";
constexpr const char* kLetsCallThisKeyword = "LetsCallThis";
constexpr const char* kLotsOfStuffChangedKeyword = "LotsOfStuffChanged";
constexpr const char* kNewPortKeyword = "NewPort";
constexpr const char* kStatUpdateKeyword = "StatUpdate";
constexpr const char* kHangOnToYourHatsKeyword = "HangOnToYourHats";

// A troop move's value read back: troops, source and destination.
struct PackedTroopMove {
  std::int32_t troops, source, destination;
};
PackedTroopMove UnpackTroopMove(std::int32_t value);

class GameSync {
 public:
  GameSync(GameCore& g, NetTransport& net, NetLobby& lobby) : g_(g), net_(net), lobby_(lobby) {}

  static bool Handles(const std::string& keyword);

  // Takes on a kept copy's state (a program put back to a moment kept earlier).
  void CopyStateFrom(const GameSync& kept) {
    applyingFrom_ = kept.applyingFrom_;
    waiting_ = kept.waiting_;
    worldDue_ = kept.worldDue_;
  }

  // A move carried out here, just before it is applied.
  void AnnounceMove(const Move& m);
  // A country (1..N) or a body of water (its map value) renamed here.
  void AnnounceRename(std::int32_t place, const std::string& name);

  // Host: what its own draws decided (a chaotic conquest, a port destroyed by chance), with the
  // statistics, so every client agrees.
  void AnnounceOutcome(Outcome what, std::int32_t country);
  // Host: a random event it drew, before it applies it.
  void AnnounceEvent(int player, int event, std::int32_t country, int variant);
  // Host: every country and the statistics, to one client (`connection`) or all (0).
  void SendWholeState(int connection);

  ReturnCode OnMessage(int connection, const NetMessage& message);

  // The texts of the host's messages.
  static std::string BuildCountries(const Map& map);
  static std::string BuildStats(const Statistics& stats);

 private:
  // Client: the host's word on the world.
  ReturnCode OnCountries(const NetMessage& message);
  ReturnCode OnNewPort(const NetMessage& message);
  ReturnCode OnStats(const NetMessage& message);
  ReturnCode OnEvent(const NetMessage& message);
  // Host: to every seated client but `origin` (0 excludes none); client: to the host.
  void Send(const std::string& body, int origin);
  struct MoveHeader {
    int player, phase;
  };
  // The player and phase every move message starts with, from a sender that may speak for
  // that player; otherwise the message is acknowledged and nothing is returned.
  std::optional<MoveHeader> ReadHeader(int connection, const NetMessage& message, int fieldCount);
  ReturnCode OnMoving(int connection, const NetMessage& message);
  ReturnCode OnPass(int connection, const NetMessage& message);
  ReturnCode OnResign(int connection, const NetMessage& message);
  ReturnCode OnRename(int connection, const NetMessage& message);
  // The checks every move message passes: the sender may speak for the player, it is not this
  // client's own move coming back.
  bool FromItsSeat(int connection, int player) const;
  bool IsOwn(int player) const;
  // Host: a move that does not fit the turn yet comes again; one that still does not after
  // kOutOfTurnGiveUpMs is taken and dropped, and its sender is sent the host's world.
  ReturnCode NotYet(int connection, const NetMessage& message);
  // Applies a received move as a click would be, then ends the phase or the turn. A move this
  // copy's rules refuse is taken and its phase ends all the same, so the copies stay in step.
  ReturnCode Apply(int connection, const NetMessage& message, const Move& move, bool endsTurn);
  // The move shown and carried out as a computer's replayed move is (an attack moves the
  // computer players' grudges), then the phase or the turn ended.
  void Advance(int connection, const Move& move, bool endsTurn);
  // NextPhase or NextTurn; a client whose copy may differ (MarkTurnsClient) is sent the host's
  // world first when that ends its turn. Nothing once the game is over.
  void EndStep(int connection, bool endsTurn);
  // A move the rules refuse here: the sender's copy went its own way. The host takes that phase
  // as passed, passes the pass on and sends the sender its world; a client, behind its host,
  // ends the phase as the host did.
  void KeepInStep(int connection, const Move& refused, bool endsTurn);
  // Host: the client whose player has the turn was sent something it applies on arrival rather
  // than between its own moves (an event, a port or owners decided here, a correction).
  void MarkTurnsClient(int player);

  GameCore& g_;
  NetTransport& net_;
  NetLobby& lobby_;
  // While a received move is applied: its connection, so the relay skips it.
  int applyingFrom_ = -1;
  // Host: per connection, the message answered "not yet" and since when.
  struct Waiting {
    std::int32_t seq = 0;
    std::int64_t since = 0;
  };
  std::array<Waiting, kNetRows + 1> waiting_{};
  // Host: per connection, whether its turn must end with the host's world (MarkTurnsClient).
  std::array<bool, kNetRows + 1> worldDue_{};
};

}  // namespace tumbra
