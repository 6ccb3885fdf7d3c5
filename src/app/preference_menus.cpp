/*
 * Mirrors three settings as check marks in the window model, taking each menu's length and
 * fallback from its settings key.
 */
#include "app/preference_menus.h"

#include "app/game.h"
#include "storage/settings_keys.h"

namespace tumbra {

namespace {

// Items are numbered from 1. Every other item is cleared on the way, so no earlier mark survives.
void CheckOnly(Game& g, MenuCommand (*item)(int), int count, int chosen) {
  for (int i = 1; i <= count; ++i) g.window.Item(item(i)).checked = i == chosen;
}

}  // namespace

void CheckPreferenceMenus(Game& g) {
  const GameSettings& s = g.state.Settings;
  // The keys are dereferenced at once, so these names must exist in the settings table.
  const SettingKey& borders = *FindSettingKey("Borders");
  const SettingKey& sound = *FindSettingKey("Sound");
  const SettingKey& speed = *FindSettingKey("AISpeed");
  CheckOnly(g, BordersItem, borders.high, InRange(borders, s.Borders) ? s.Borders : borders.start);
  CheckOnly(g, SoundItem, sound.high, InRange(sound, s.Sound) ? s.Sound : sound.start);
  CheckOnly(g, SpeedItem, speed.high, InRange(speed, s.AISpeed) ? s.AISpeed : speed.start);
  g.window.Touch();
}

}  // namespace tumbra
