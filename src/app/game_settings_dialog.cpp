/*
 * Builds the rule choices as data and moves them between the game state and the dialog. Each group
 * carries a pointer to the settings field it stands for, so opening and OK run one loop over the
 * groups instead of naming the fields. In between, SelectOption changes only the dialog's copy and
 * re-applies the one rule that links two groups. Whether a button is enabled is the sole guard on
 * a choice, so the enabled flags must be right after each change.
 */
#include "app/game_settings_dialog.h"

#include <initializer_list>
#include <utility>

namespace tumbra {

namespace {

using S = GameSettings;
using Captions = std::initializer_list<std::pair<std::int16_t, const char*>>;

// Buttons start out disabled and no choice is filled in here; OpenGameSettingsDialog sets both
// from the game state.
OptionGroup MakeGroup(const char* caption, std::int16_t S::*setting, Captions buttons) {
  OptionGroup g;
  g.caption = caption;
  g.setting = setting;
  for (const auto& [value, text] : buttons) g.buttons.push_back({value, text, false});
  return g;
}

// Who moves first is offered by the players' names as they are now.
OptionGroup FirstTurnGroup(const GameState& s) {
  // Starts without fixed buttons because the names come from the state. A button's value is the
  // slot number itself, so FirstTurn ends up holding a slot or kFirstTurnRandom.
  OptionGroup g = MakeGroup("First Turn:", &S::FirstTurn, {});
  for (int slot = 1; slot <= kNumSlots; ++slot)
    g.buttons.push_back({static_cast<std::int16_t>(slot), s.Players[slot].PlayerName, false});
  g.buttons.push_back({kFirstTurnRandom, "Random", false});
  return g;
}

// The order must be that of RuleGroup, since Group() uses the enum value as an index into this
// array. With two entries swapped, a caller asking for one group would read and change the other.
std::array<OptionGroup, kNumRuleGroups> MakeGroups(const GameState& s) {
  return {
      MakeGroup("Initial Troop Placement:", &S::InitTroopPl,
                {{kPlacementNone, "None"},
                 {kPlacementSparse, "Sparse"},
                 {kPlacementNormal, "Normal"},
                 {kPlacementDense, "Dense"},
                 {kPlacementAll, "All Terrain Inhabited"}}),
      MakeGroup("Initial Troop Counts:", &S::InitTroopCt,
                {{kTroopsFew, "Few"}, {kTroopsNormal, "Normal"}, {kTroopsLots, "Lots"}}),
      MakeGroup("Enemy Ports:", &S::Ports,
                {{kPortsKept, "Captured"},
                 {kPortsDestroyed, "Destroyed"},
                 {kPortsUnlessRout, "Depends On Casualties"},
                 {kPortsByChance, "Randomly Destroyed"}}),
      MakeGroup("Random Events:", &S::Events, {{1, "Off"}, {2, "Infrequent"}, {3, "Frequent"}}),
      MakeGroup("HQ Selection:", &S::HQSelect,
                {{kHQChosenByPlayers, "Manual"}, {kHQAutomatic, "Automatic"}}),
      MakeGroup(
          "Naval Support:", &S::Ships,
          {{kShipsRafts, "Rafts (1/10 of country strength available over water) - Low"},
           {kShipsSkiffs, "Skiffs (1/4 of country strength available over water)"},
           {kShipsDestroyers, "Destroyers (1/2 of country strength available over water) - Normal"},
           {kShipsBattleships,
            "Battleships (full maritime offensive and defensive capabilities)"}}),
      MakeGroup("Bonus Troops (per country per turn):", &S::BonusTroops,
                {{kNoBonusTroops, "Skip Reinforcement Phase"},
                 {1, "1 - Few"},
                 {2, "2"},
                 {3, "3 - Normal"},
                 {4, "4"},
                 {5, "5 - Lots"}}),
      MakeGroup("When an enemy is conquered...", &S::Conquer,
                {{kConquerToVictor,
                  "...the victor claims all remaining countries (Napoleonic Wars)"},
                 {kConquerNeutral, "...the remaining countries become neutral (WW I)"},
                 {kConquerLoyal, "...the remaining countries stay loyal (WW II)"},
                 {kConquerNeutralEmpty, "...the enemy is completely eradicated (WW III)"},
                 {kConquerChaos, "...chaos erupts in the defeated countries (Random)"}}),
      FirstTurnGroup(s),
  };
}

// Returns a reference into the dialog, so the caller can switch the button itself on or off.
OptionButton& ButtonOf(GameSettingsDialog& d, RuleGroup group, std::int16_t value) {
  for (OptionButton& b : d.Group(group).buttons)
    if (b.value == value) return b;
  return d.Group(group).buttons.front();  // every value asked for below has a button
}

// A game must have troops from somewhere: no placement at the start rules out skipping the
// reinforcements, and the other way round.
void ApplyNoTroopsRule(GameSettingsDialog& d) {
  // Each of the two buttons depends on the other group's selection. Choosing "None" for placement
  // disables "Skip Reinforcement Phase"; going back to "Sparse" enables it again. Only the flags
  // change here, never a selection.
  ButtonOf(d, RuleGroup::InitTroopPl, kPlacementNone).enabled =
      d.Group(RuleGroup::BonusTroops).selected != kNoBonusTroops;
  ButtonOf(d, RuleGroup::BonusTroops, kNoBonusTroops).enabled =
      d.Group(RuleGroup::InitTroopPl).selected != kPlacementNone;
}

}  // namespace

GameSettingsDialog OpenGameSettingsDialog(const GameState& s) {
  GameSettingsDialog d;
  d.groups = MakeGroups(s);
  d.editable = s.AppState == kAppDialogOnTitle;
  d.okEnabled = d.editable;
  for (OptionGroup& g : d.groups) {
    g.selected = s.Settings.*g.setting;
    for (OptionButton& b : g.buttons) b.enabled = d.editable;
  }
  // Has to follow the loop, which fills in the selections this reads and sets the flags it
  // overrides. It is left out of a read-only dialog because it could switch two buttons back on.
  if (d.editable) ApplyNoTroopsRule(d);
  return d;
}

bool SelectOption(GameSettingsDialog& d, RuleGroup group, std::int16_t value) {
  const OptionButton* b = d.Group(group).Button(value);
  // In a read-only dialog every button is disabled, so this return also keeps the rule below from
  // enabling one.
  if (b == nullptr || !b->enabled) return false;
  d.Group(group).selected = value;
  ApplyNoTroopsRule(d);
  return true;
}

bool PressGameSettingsOk(const GameSettingsDialog& d, GameState& s) {
  if (!d.okEnabled) return false;
  // Writes all groups, changed or not; an untouched group puts back the value it was opened with.
  for (const OptionGroup& g : d.groups) s.Settings.*g.setting = g.selected;
  return true;
}

}  // namespace tumbra
