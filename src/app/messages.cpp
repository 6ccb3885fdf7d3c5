/*
 * Works out the status text for the current turn from the game state. UpdateMessages first checks
 * that a playing slot holds the turn, then sets the Resign button and the name borders, and last
 * asks CommentaryFor for a sentence. CommentaryFor reduces the player's kind to a Seat, puts the
 * choice of headquarters ahead of the phase, and leaves the troop wording to Placing and Moving.
 * The helpers read the state and return values, so the window is changed from UpdateMessages
 * alone.
 */
#include "app/messages.h"

#include <string>

#include "app/game.h"
#include "app/label_colors.h"
#include "app/status_lines.h"
#include "rules/game_start.h"

namespace tumbra {

namespace {

// Here is told what to do, Computer and Remote are described in the third person, and Other gets
// no text.
enum class Seat { Here, Computer, Remote, Other };

Seat SeatOf(std::int16_t kind) {
  switch (kind) {
    case kKindHuman:
      return Seat::Here;
    case kKindComputer:
      return Seat::Computer;
    case kKindNetwork:
    case kKindRemote:
      return Seat::Remote;
    default:
      return Seat::Other;
  }
}

// A count of one has its own wording in each branch. Computer and Remote seats give an empty
// string for zero or less, while a Here seat is still given its instruction.
std::string Placing(Seat seat, const std::string& name, std::int64_t n) {
  const std::string count = std::to_string(n);
  switch (seat) {
    case Seat::Here:
      return " " + name + ": Place " + count +
             (n == 1 ? " little troop in one of your countries." : " troops in one of your countries.");
    case Seat::Computer:
      if (n <= 0) return "";
      if (n == 1) return " " + name + " is placing one little troop...";
      return " " + name + " is placing " + count + " troops...";
    case Seat::Remote:
      if (n <= 0) return "";
      if (n == 1) return " Waiting for " + name + " to place one little troop...";
      return " Waiting for " + name + " to place " + count + " troops...";
    case Seat::Other:
      break;
  }
  return "";
}

std::string Moving(const std::string& name, std::int32_t m) {
  if (m == 0) return " " + name + " is thinking about a troop movement...";
  if (m == 1) return " " + name + " is moving one little troop...";
  return " " + name + " is moving " + std::to_string(m) + " troops...";
}

// The slot t is used as an index unchecked, so the caller must have tested its range.
std::string CommentaryFor(const Game& g, int t) {
  const GameState& s = g.state;
  const Player& p = s.Players[static_cast<std::size_t>(t)];
  const Seat seat = SeatOf(p.PlayerKind);
  if (seat == Seat::Other) return "";
  const std::string& name = p.PlayerName;
  // Tested before the phase, so a player without a country is asked for a headquarters whatever
  // Phase holds.
  if (p.PlayerCountries == 0 && s.Settings.HQSelect == kHQChosenByPlayers) {
    if (seat == Seat::Here)
      return " " + name + ": Choose your first country.  This country will be your HQ for the rest of the game.";
    if (seat == Seat::Computer) return " " + name + " is setting up headquarters...";
    return " Waiting for " + name + " to set up headquarters...";
  }
  switch (s.Phase) {
    // With BonusTroops 3 and 4 countries the text names 12 troops.
    case kPhaseReinforce:
      // Widened so a large bonus times many countries cannot overflow.
      return Placing(seat, name, std::int64_t{s.Settings.BonusTroops} * p.PlayerCountries);
    case kPhaseAct:
      if (seat == Seat::Here)
        return " " + name + ": Choose an enemy country to attack, a neutral country to annex, or your country to build a port.";
      if (seat == Seat::Computer) return " " + name + " is thinking...";
      return " Waiting for " + name + " to complete an action...";
    case kPhaseMoveSource:
      if (seat == Seat::Here)
        return " " + name + ": Choose a country to move troops from, or Pass for no troop movement.";
      if (seat == Seat::Computer) return Moving(name, s.MovingCount);
      return " Waiting for " + name + " to move troops...";
    case kPhaseMoveDestination:
      if (seat == Seat::Here)
        return " " + name + ": Enter the number of troops to move and choose a destination, or Pass for no troop movement.";
      return " " + name + " has found a BUG!  How did you get here?";
    default:
      return "";
  }
}

bool ResignAllowed(const GameState& s, const Player& p) {
  if (p.PlayerKind != kKindHuman || p.PlayerCountries < 1 || s.Phase != kPhaseReinforce)
    return false;
  // Slots with zero countries still count as in the game; only negative ones are out. Counts of 5,
  // 0 and -1 make two players, so resigning is allowed, while 5, -1 and -1 make one and it is
  // refused.
  int inGame = 0;
  for (int slot = 1; slot <= kNumSlots; ++slot)
    if (s.Players[static_cast<std::size_t>(slot)].PlayerCountries >= 0) ++inGame;
  // Resigning as the last one left would end the game with no winner.
  return inGame != 1;
}

}  // namespace

void UpdateMessages(Game& g) {
  const GameState& s = g.state;
  // Each early return leaves the text, button and borders as the previous call set them.
  if (s.AppState != kAppPlaying) return;
  const int t = s.Turn;
  if (t < 1 || t > kNumSlots) return;
  const Player& p = s.Players[static_cast<std::size_t>(t)];
  if (p.PlayerKind == kKindInactive || p.PlayerCountries < 0) return;

  // Button and borders come before the headquarters test, so they follow the turn during that
  // selection too.
  g.window.Control(ControlId::ResignBut).visible = ResignAllowed(s, p);
  for (int slot = 1; slot <= kPanelSlots; ++slot) g.window.players.Name(slot).bordered = slot == t;

  if (!AllHQsChosen(g)) {
    SetCommentaryPlainColors(g);
    SetCommentary(g, "Selecting HQs...");
    return;
  }
  const LabelColors colors = PlayerColors(s, t);
  ControlState& line = g.window.Control(ControlId::Commentary);
  line.back = colors.back;
  line.fore = colors.fore;
  SetCommentary(g, CommentaryFor(g, t));
}

}  // namespace tumbra
