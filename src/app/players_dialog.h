// The Player Selection dialog without its window: what each slot's controls show, what the
// user's choices change, and the checks OK makes before the player table is written. The Qt
// window draws this and forwards clicks; it holds no rule of its own. Texts are Windows-1252.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/colors.h"
#include "base/limits.h"
#include "rules/game_state.h"

namespace tumbra {

struct GameScene;

// A slot's option buttons, in the order the group shows them.
struct KindButton {
  std::int16_t kind;
  const char* caption;
};
inline constexpr std::array<KindButton, 4> kKindButtons = {{{kKindHuman, "Human"},
                                                            {kKindNetwork, "Network"},
                                                            {kKindComputer, "Computer"},
                                                            {kKindInactive, "Inactive"}}};

struct PlayerSlotControls {
  std::string caption;  // "Player 1" .. "Player 6"
  // The selected option button: inactive, human, computer or network.
  std::int16_t kind = kKindInactive;
  std::string name;
  // The colour list and the colour name it shows; the list is painted in that colour.
  std::vector<std::string> colors;
  std::string color;
  Rgb colorBack = kWindowBackground;
  Rgb colorFore = kBlack;
  // The personality list and the name it shows; usable only for a computer player.
  std::vector<std::string> personalities;
  std::string personality;
  bool personalityEnabled = false;
  friend bool operator==(const PlayerSlotControls&, const PlayerSlotControls&) = default;
};

struct PlayersDialogModel {
  std::string caption = "Player Selection";
  std::string okCaption = "OK";
  std::string cancelCaption = "Cancel";
  std::array<PlayerSlotControls, kNumSlots> slotControls{};
  // The colours the lists are painted with, and read back by name.
  ColorTableType palette = DefaultColorTable();
  // Goes up each time the OK button is to take the focus.
  std::uint64_t okFocus = 0;
  // Goes up at every change the window should pick up.
  std::uint64_t revision = 0;

  static bool ValidSlot(int slot) { return slot >= 1 && slot <= kNumSlots; }
  // Slots are 1..6; at() refuses anything else.
  PlayerSlotControls& Slot(int slot) { return slotControls.at(static_cast<std::size_t>(slot - 1)); }
  const PlayerSlotControls& Slot(int slot) const {
    return slotControls.at(static_cast<std::size_t>(slot - 1));
  }
};

// The dialog as it opens over the player table.
PlayersDialogModel OpenPlayersDialog(const GameState& s);

// What the user does. A kind outside 0..3, or a colour or personality that the slot's list does
// not hold, changes nothing.
void ChooseKind(PlayersDialogModel& m, int slot, std::int16_t kind);
void ChooseColor(PlayersDialogModel& m, int slot, const std::string& colorName);
void TypeName(PlayersDialogModel& m, int slot, const std::string& text);
void ChoosePersonality(PlayersDialogModel& m, int slot, const std::string& personalityName);

// The message of the first check the slotControls fail, or an empty text when they pass them all.
std::string PlayersProblem(const PlayersDialogModel& m);

// OK. A failed check shows its message in a message box and stores nothing; otherwise the slotControls
// go into the player table, the debris and waves start afresh, and the dialog closes (true).
bool PressPlayersOk(const PlayersDialogModel& m, GameScene& g);

// Cancel or the close box: nothing is stored; the debris and waves start afresh.
void ClosePlayersDialog(GameScene& g);

}  // namespace tumbra
