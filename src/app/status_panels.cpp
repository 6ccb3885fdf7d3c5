/*
 * Fills the side column's labels in the window model from the game state. PopulateCountryFrame
 * sorts a map value into country or water and hands it to FillCountry or FillWater; both write the
 * same set of labels, so each sets the visibility of all of them before adjusting single ones.
 * SetupIndicators refreshes the player slots and may hide the country labels. The strength results
 * are only read here, so they must already be computed for the same viewer and country.
 */
#include "app/status_panels.h"

#include <string>

#include "app/game.h"
#include "app/label_colors.h"

namespace tumbra {

namespace {

void Paint(PanelLabel& label, const LabelColors& colors) {
  label.back = colors.back;
  label.fore = colors.fore;
}

void ShowCountryLabels(CountryPanel& panel, bool visible) {
  for (PanelLabel& label : panel.labels) label.visible = visible;
}

void FillCountry(Game& g, int viewer, int country) {
  const GameState& s = g.state;
  const Map& map = *g.map;
  const StrengthResults& r = s.Strength;
  CountryPanel& panel = g.window.country;
  auto label = [&panel](CountryLabel id) -> PanelLabel& { return panel.Label(id); };

  const int owner = map.Owner(country);
  // An owner number that is no slot is shown as neutral rather than read off the slot table.
  const bool neutral = owner < 1 || owner > kNumSlots;
  PanelLabel& name = label(CountryLabel::CntryName);
  name.text = map.CountryName(country);
  Paint(name, neutral ? LabelColors{} : PlayerColors(s, owner));

  label(CountryLabel::AttackTot).text = std::to_string(r.AttackStrength);
  label(CountryLabel::DefendTot).text = std::to_string(r.DefendStrength);
  label(CountryLabel::AttackLnd).text = "Land: " + std::to_string(r.AttackLandCount);
  label(CountryLabel::AttackWtr).text = "Water: " + std::to_string(r.AttackWaterCount);
  label(CountryLabel::DefendLnd).text = "Land: " + std::to_string(r.DefendLandCount);
  label(CountryLabel::DefendWtr).text = "Water: " + std::to_string(r.DefendWaterCount);
  // Everything is turned on again first, because an earlier call for another country or for water
  // may have hidden labels, and the branches below only hide.
  ShowCountryLabels(panel, true);

  if (neutral) {
    for (CountryLabel id : {CountryLabel::AttackTxt, CountryLabel::AttackTot, CountryLabel::AttackLnd,
                            CountryLabel::AttackWtr, CountryLabel::DefendTxt, CountryLabel::DefendTot,
                            CountryLabel::DefendWtr})
      label(id).visible = false;
    // DefendLnd is left out of the hidden list above, so it stays visible and carries this word in
    // place of the land count.
    label(CountryLabel::DefendLnd).text = "Unclaimed";
  } else if (owner == viewer) {
    for (CountryLabel id : {CountryLabel::AttackTxt, CountryLabel::AttackTot, CountryLabel::AttackLnd,
                            CountryLabel::AttackWtr})
      label(id).visible = false;
    Paint(label(CountryLabel::DefendTxt), PlayerColors(s, viewer));
  } else {
    Paint(label(CountryLabel::AttackTxt), PlayerColors(s, viewer));
    Paint(label(CountryLabel::DefendTxt), PlayerColors(s, owner));
    if (r.AttackStrength == 0) {
      // Out of reach: no attack to speak of, so no land or water support either.
      label(CountryLabel::AttackTot).text = "----";
      label(CountryLabel::AttackLnd).visible = false;
      label(CountryLabel::AttackWtr).visible = false;
    }
  }
}

void FillWater(Game& g, int water) {
  CountryPanel& panel = g.window.country;
  // Hides what a country shown before may have left behind; only the name is turned on again
  // below.
  ShowCountryLabels(panel, false);
  PanelLabel& name = panel.Label(CountryLabel::CntryName);
  name.text = g.map->WaterName(water);
  Paint(name, LabelColors{});
  name.visible = true;
}

}  // namespace

void SetupIndicators(Game& g) {
  const GameState& s = g.state;
  PlayerPanel& panel = g.window.players;
  for (int slot = 1; slot <= kPanelSlots; ++slot) {
    const Player& p = s.Players[static_cast<std::size_t>(slot)];
    PanelLabel& name = panel.Name(slot);
    PanelLabel& total = panel.Total(slot);
    const bool active = p.PlayerKind != kKindInactive;
    // A negative country count marks a slot as out of the game, while 0 still counts as in. An
    // active player who is out keeps a visible but disabled name and loses the total.
    const bool inGame = p.PlayerCountries >= 0;
    name.text = p.PlayerName;
    Paint(name, PlayerColors(s, slot));
    name.visible = active;
    name.enabled = inGame;
    total.text = std::to_string(p.PlayerCountries) + " : " + std::to_string(p.PlayerTroops);
    total.visible = active && inGame;
  }
  const int t = s.Turn;
  // The range test comes first, so a Turn that is no slot never indexes the player table.
  if (t >= 1 && t <= kNumSlots && s.Players[static_cast<std::size_t>(t)].PlayerKind == kKindHuman)
    ShowCountryLabels(g.window.country, false);
  g.window.Control(ControlId::PlyrFrame).visible = true;
  g.window.Control(ControlId::CntryFrame).visible = true;
  g.window.Touch();
}

void PopulateCountryFrame(Game& g, int viewer, std::int32_t v) {
  const Map& map = *g.map;
  // Countries are tested before waters. A value of 1003, for example, is no country and leaves
  // water body 3 once the base is taken off.
  if (v >= 1 && v <= map.NumberOfCountries()) {
    FillCountry(g, viewer, v);
  } else if (v >= Map::kFirstWaterCode && v - kWaterCodeBase <= map.NumberOfWaters()) {
    FillWater(g, v - kWaterCodeBase);
  } else {
    // Returns before Touch, since nothing on the panel has changed.
    return;
  }
  g.window.Touch();
}

}  // namespace tumbra
