// What the players see and hear around the rules: the rules ask for it here and never draw or
// play anything themselves. The program shows it with its effects and its window; headless play
// and most tests keep these do-nothing defaults, so a game decides the same without a screen.
#pragma once

#include <cstdint>
#include <string>

namespace tumbra {

struct Move;

// The sounds the rules ask for; the coloured ones take the player's colour.
enum class Cue {
  TroopsDown, TroopsUp, Fanfare, Port, SmallBoom, MediumBoom, LargeBoom, Pass, Error, Bonus
};

// What a host's own draws decided in a battle, which the other copies cannot draw for
// themselves: every country after a chaotic fall of an HQ, or a captured country's port.
enum class Outcome { Countries, Port };

// The markers' shapes: where something arrives (a placement, annexation, port, HQ or a move's
// destination) and where troops leave from.
constexpr std::int16_t kMarkerArrives = 5;
constexpr std::int16_t kMarkerLeaves = 6;

class Presentation {
 public:
  virtual ~Presentation() = default;

  // The still map shows what changed (owners, troops, ports, HQs).
  virtual void RedrawMap() {}
  // Colours and the whole map drawn again, after many countries changed at once.
  virtual void RedrawScreen() {}
  // The country flashes for a moment.
  virtual void Flash(std::int32_t /*country*/) {}
  virtual void Play(Cue /*cue*/, int /*colour*/ = 0) {}
  // The explosion over an attacked country, in the colour it had.
  virtual void Explode(std::int32_t /*country*/, std::int16_t /*colour*/) {}
  // A computer's or a remote player's marker flies from the country (kMarkerArrives or
  // kMarkerLeaves).
  virtual void Marker(std::int32_t /*country*/, std::int16_t /*shape*/, int /*player*/) {}
  // A random event's fireworks over the country, in the player's colour: big over the one
  // country an event concerns, small over each of many.
  virtual void EventMarker(std::int32_t /*country*/, bool /*big*/, int /*player*/) {}
  // True when nothing that the game waits for is still flying.
  virtual bool DebrisSettled() const { return true; }

  // The ocean drawn afresh for a new game.
  virtual void DrawBackground() {}
  // The player panel, the side controls and the commentary line.
  virtual void RefreshPanels() {}
  virtual void RefreshControls() {}
  virtual void RefreshCommentary() {}
  // The country panel shows nothing until a country is looked at.
  virtual void ClearCountryPanel() {}
  // The line that says why a click was turned down; "" clears it.
  virtual void Oopsie(const std::string& /*text*/) {}
  // A new turn began: what depends on whose turn it is (the Save Game command).
  virtual void TurnBegun() {}
  // The troop-move box shows this number of troops.
  virtual void ShowTroopMoveNumber(std::int64_t /*troops*/) {}

  // Every move carried out is announced here once, before it is applied; the network play
  // sends it to the other copies from here.
  virtual void Announce(const Move& /*move*/) {}
  // A host announces here what its draws decided, with the statistics, so every copy agrees.
  virtual void AnnounceOutcome(Outcome /*what*/, std::int32_t /*country*/) {}
  // A player renamed a country or a water body (its map value); every copy takes the name.
  virtual void AnnounceRename(std::int32_t /*place*/, const std::string& /*name*/) {}
  // A host announces a random event it drew, before applying it with the same values.
  virtual void AnnounceEvent(int /*player*/, int /*event*/, std::int32_t /*country*/,
                             int /*variant*/) {}
};

}  // namespace tumbra
