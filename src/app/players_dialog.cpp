/*
 * Carries the player table into a dialog model, lets the user's choices change that model, and
 * writes it back when OK passes its checks. Until then the game's table stays as it was, so Cancel
 * has nothing to undo. Colours and personalities travel as names: opening turns table indices into
 * names, and OK looks the names up again. Each accepted choice raises `revision`, and both ways of
 * closing reset the balls and waves.
 */
#include "app/players_dialog.h"

#include <algorithm>
#include <string>

#include "ai/personality.h"
#include "app/name_characters.h"
#include "base/program_info.h"
#include "fx/debris.h"
#include "fx/game_scene.h"
#include "fx/waves.h"
#include "rules/player_name.h"

namespace tumbra {

namespace {

bool Active(const PlayerSlotControls& c) { return c.kind != kKindInactive; }

bool Holds(const std::vector<std::string>& list, const std::string& text) {
  return std::ranges::find(list, text) != list.end();
}

// The index of a personality name, or 0 when the list does not hold it.
std::int16_t PersonalityIndexOf(const std::string& name) {
  // The search starts at 1, which leaves 0 free to mean that the name was not found.
  for (std::int16_t i = 1; i <= kNumPersonalities; ++i)
    if (PersonalityNames()[static_cast<std::size_t>(i)] == name) return i;
  return 0;
}

// A value the table does not hold shows nothing rather than reading past it.
std::string ColorNameOf(const ColorTableType& palette, std::int16_t index) {
  return index >= 1 && index <= kNumColors ? palette[static_cast<std::size_t>(index)].name
                                           : std::string();
}

std::string PersonalityNameOf(std::int16_t index) {
  return index >= 1 && index <= kNumPersonalities
             ? PersonalityNames()[static_cast<std::size_t>(index)]
             : std::string();
}

void Paint(PlayersDialogModel& m) {
  for (PlayerSlotControls& c : m.slotControls) {
    // Index 0 counts as no colour, so a slot with an empty or unknown colour name gets black text
    // on the window background.
    const int index = ColorIndexByName(m.palette, c.color);
    c.colorBack = index ? m.palette[static_cast<std::size_t>(index)].fill : kWindowBackground;
    c.colorFore = index ? m.palette[static_cast<std::size_t>(index)].text : kBlack;
  }
}

bool TwoActiveShareAColor(const PlayersDialogModel& m) {
  // Each pair is looked at once, as j starts after i. Names are compared, not indices, so two
  // active slots that both show no colour count as sharing one.
  for (std::size_t i = 0; i < m.slotControls.size(); ++i)
    for (std::size_t j = i + 1; j < m.slotControls.size(); ++j)
      if (Active(m.slotControls[i]) && Active(m.slotControls[j]) &&
          m.slotControls[i].color == m.slotControls[j].color)
        return true;
  return false;
}

// Inactive slots count too, since OK stores their names with the rest. The match is exact: "Ann"
// and "ann" are two different names.
bool NameTakenElsewhere(const PlayersDialogModel& m, std::size_t slot) {
  for (std::size_t other = 0; other < m.slotControls.size(); ++other)
    if (other != slot && m.slotControls[other].name == m.slotControls[slot].name) return true;
  return false;
}

// The checks of one slot, in the order the user is told about them; empty when all pass.
std::string SlotProblem(const PlayersDialogModel& m, std::size_t slot) {
  const PlayerSlotControls& c = m.slotControls[slot];
  if (Active(c) && c.name.empty()) return "Each active player must have a name.";
  // size() counts bytes, which equals characters here because the texts are Windows-1252, one byte
  // for each character.
  if (Active(c) && c.name.size() > kMaxPlayerNameLength)
    return "Player names are limited to 10 characters.";
  // From here on the checks cover inactive slots as well; the two above apply only to active ones.
  if (HasForbiddenNameChar(c.name))
    return "One or more player names contain invalid characters.  " +
           ForbiddenNameCharactersSentence();
  if (NameTakenElsewhere(m, slot)) return "Player names must be unique.";
  return {};
}

void ResetEffects(GameScene& g) {
  ResetBalls(g);
  ResetWaves(g);
}

}  // namespace

PlayersDialogModel OpenPlayersDialog(const GameState& s) {
  PlayersDialogModel m;
  m.palette = s.ColorTable;
  std::vector<std::string> colors;
  // Leaving out the unoccupied colour shifts the list: with UnoccupiedColor 3, the third entry is
  // colour 4. A list position is therefore no colour index, and the name has to be looked up in
  // the palette. ChooseColor takes only listed names, so it turns the left-out colour down too.
  for (std::int16_t i = 1; i <= kLastPlayerColor; ++i)
    if (i != s.Settings.UnoccupiedColor) colors.push_back(m.palette[static_cast<std::size_t>(i)].name);
  // Entry 0 is skipped to match PersonalityIndexOf, which never returns it as a find.
  const std::vector<std::string> personalities(PersonalityNames().begin() + 1,
                                               PersonalityNames().end());
  for (int slot = 1; slot <= kNumSlots; ++slot) {
    const Player& p = s.Players[static_cast<std::size_t>(slot)];
    PlayerSlotControls& c = m.Slot(slot);
    c.caption = "Player " + std::to_string(slot);
    c.colors = colors;
    c.color = ColorNameOf(m.palette, p.PlayerColor);
    c.kind = p.PlayerKind;
    c.name = p.PlayerName;
    c.personalities = personalities;
    c.personality = PersonalityNameOf(p.PlayerPersonality);
    c.personalityEnabled = p.PlayerKind == kKindComputer;
  }
  Paint(m);
  return m;
}

void ChooseKind(PlayersDialogModel& m, int slot, std::int16_t kind) {
  // The range test relies on kKindInactive being the lowest and kKindNetwork the highest kind the
  // dialog offers.
  if (kind < kKindInactive || kind > kKindNetwork) return;
  PlayerSlotControls& c = m.Slot(slot);
  c.kind = kind;
  // Only the enabled state follows the kind. The chosen personality stays, so a slot switched from
  // computer to human and back shows the same one.
  c.personalityEnabled = kind == kKindComputer;
  ++m.revision;
}

void ChooseColor(PlayersDialogModel& m, int slot, const std::string& colorName) {
  PlayerSlotControls& c = m.Slot(slot);
  if (!Holds(c.colors, colorName)) return;
  c.color = colorName;
  Paint(m);
  ++m.okFocus;
  ++m.revision;
}

void TypeName(PlayersDialogModel& m, int slot, const std::string& text) {
  // Any text is taken, even an empty or overlong one; the name checks wait for OK, so the user can
  // pass through unfinished names while typing.
  m.Slot(slot).name = text;
  ++m.revision;
}

void ChoosePersonality(PlayersDialogModel& m, int slot, const std::string& personalityName) {
  PlayerSlotControls& c = m.Slot(slot);
  if (!Holds(c.personalities, personalityName)) return;
  c.personality = personalityName;
  ++m.revision;
}

std::string PlayersProblem(const PlayersDialogModel& m) {
  // Checks on the whole table come before those on single slots. After them the lowest slot with a
  // problem decides the message: if slots 2 and 5 both fail, the user hears about slot 2 first.
  if (std::ranges::count_if(m.slotControls, Active) < 2) return "There must be at least two players.";
  if (TwoActiveShareAColor(m)) return "Each active player must have a unique color.";
  for (std::size_t slot = 0; slot < m.slotControls.size(); ++slot)
    if (std::string problem = SlotProblem(m, slot); !problem.empty()) return problem;
  return {};
}

bool PressPlayersOk(const PlayersDialogModel& m, GameScene& g) {
  // All checks run before the first write, so a refusal cannot leave the player table half
  // changed.
  if (const std::string problem = PlayersProblem(m); !problem.empty()) {
    g.platform.ShowMessage(problem, kProgramName, MessageButtons::Ok, MessageIcon::None);
    return false;
  }
  GameState& s = g.state;
  for (int slot = 1; slot <= kNumSlots; ++slot) {
    const PlayerSlotControls& c = m.Slot(slot);
    Player& p = s.Players[static_cast<std::size_t>(slot)];
    // A slot that opened on a colour or personality outside the tables shows nothing and keeps it.
    if (const int color = ColorIndexByName(m.palette, c.color))
      p.PlayerColor = static_cast<std::int16_t>(color);
    // Stored for every kind, not only computers, so a human slot keeps its personality for later.
    if (const std::int16_t personality = PersonalityIndexOf(c.personality))
      p.PlayerPersonality = personality;
    p.PlayerKind = c.kind;
    p.PlayerName = c.name;
  }
  // At least 2 here, because PlayersProblem has already turned down anything less.
  s.NumActivePlayers = static_cast<std::int16_t>(std::ranges::count_if(m.slotControls, Active));
  ResetEffects(g);
  return true;
}

void ClosePlayersDialog(GameScene& g) { ResetEffects(g); }

}  // namespace tumbra
