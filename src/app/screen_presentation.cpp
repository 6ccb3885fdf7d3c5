/*
 * Carries out the rules' display requests by passing them to the drawing and sound effects, the
 * window's models or the network sync, all through the one Game reference it holds. Most methods
 * only forward; the markers first turn a country number into a position in the picture. Methods
 * that edit the window's model directly call Touch afterwards.
 */
#include "app/screen_presentation.h"

#include "app/game.h"
#include "app/messages.h"
#include "app/player_controls.h"
#include "app/side_controls.h"
#include "app/status_lines.h"
#include "app/status_panels.h"
#include "fx/debris.h"
#include "fx/explode.h"
#include "fx/flashing.h"
#include "app/redraw_screen.h"
#include "fx/map_render_redraw.h"
#include "fx/ocean.h"
#include "fx/sound.h"

namespace tumbra {

// The tumbra:: qualifier is needed here and in the similar methods below: the bare name would find
// the member itself, which takes no Game.
void ScreenPresentation::RedrawMap() { tumbra::RedrawMap(g_); }

void ScreenPresentation::RedrawScreen() { tumbra::RedrawScreen(g_); }

void ScreenPresentation::Flash(std::int32_t country) { FlashShort(g_, country); }

// The colour reaches only the two troop sounds and the fanfare; the other cues ignore it.
void ScreenPresentation::Play(Cue cue, int colour) {
  switch (cue) {
    case Cue::TroopsDown:
      return SoundTroopsDown(g_, colour);
    case Cue::TroopsUp:
      return SoundTroopsUp(g_, colour);
    case Cue::Fanfare:
      return SoundFanfare(g_, colour);
    case Cue::Port:
      return SoundPort(g_);
    case Cue::SmallBoom:
      return SoundSmallBoom(g_);
    case Cue::MediumBoom:
      return SoundMediumBoom(g_);
    case Cue::LargeBoom:
      return SoundLargeBoom(g_);
    case Cue::Pass:
      return SoundPass(g_);
    case Cue::Error:
      return SoundError(g_);
    case Cue::Bonus:
      return SoundBonus(g_);
  }
}

void ScreenPresentation::Explode(std::int32_t country, std::int16_t colour) {
  tumbra::Explode(g_, country, colour);
}

void ScreenPresentation::Marker(std::int32_t country, std::int16_t shape, int player) {
  const Map& m = *g_.map;
  // Countries and players are numbered from 1. Anything outside the map or the slots draws
  // nothing, and the test must precede the lookups below.
  if (country < 1 || country > m.NumberOfCountries() || player < 1 || player > kNumSlots) return;
  // Digit coordinates count cells of 8 from 1, so coordinate 5 gives (5 - 1) * 8 = 32.
  const std::int32_t x = (m.DigitCoords(country, 1) - 1) * 8;
  const std::int32_t y = (m.DigitCoords(country, 2) - 1) * 8;
  SpawnDebris(g_, 1, x, y, -1, 0, 0, shape, g_.state.Players[player].PlayerColor);
}

void ScreenPresentation::EventMarker(std::int32_t country, bool big, int player) {
  const Map& m = *g_.map;
  if (country < 1 || country > m.NumberOfCountries() || player < 1 || player > kNumSlots) return;
  // The same position as in Marker, multiplied out: coordinate 5 gives 5 * 8 - 8 = 32.
  const std::int32_t x = m.DigitCoords(country, 1) * 8 - 8;
  const std::int32_t y = m.DigitCoords(country, 2) * 8 - 8;
  const std::int16_t colour = g_.state.Players[player].PlayerColor;
  if (big)
    SpawnDebris(g_, 120, x, y, 80, 25, 0, 7, colour);
  else
    SpawnDebris(g_, 20, x, y, 85, 19, 0, 9, colour);
}

bool ScreenPresentation::DebrisSettled() const { return tumbra::DebrisSettled(g_); }

void ScreenPresentation::DrawBackground() { DrawBkg(g_); }

void ScreenPresentation::RefreshPanels() { SetupIndicators(g_); }

void ScreenPresentation::RefreshControls() { SetUpPlayerControls(g_); }

void ScreenPresentation::RefreshCommentary() { UpdateMessages(g_); }

void ScreenPresentation::ClearCountryPanel() {
  // Only visibility changes. The labels keep their texts, and a name stored by PressRenameOk does
  // not make its label visible again.
  for (PanelLabel& label : g_.window.country.labels) label.visible = false;
  g_.window.Touch();
}

void ScreenPresentation::Oopsie(const std::string& text) { SetOopsie(g_, text); }

void ScreenPresentation::TurnBegun() {
  // Save Game is for a human at this computer who holds a country, outside network games.
  const GameState& s = g_.state;
  // Turn is used as an index without a test, so it must name a slot when this is called.
  const Player& p = s.Players[s.Turn];
  // Assigned on every call, so the item is switched off as well as on: a human with three
  // countries still gets false in a network game.
  g_.window.Item(MenuCommand::SaveGame).enabled =
      p.PlayerCountries >= 1 && p.PlayerKind == kKindHuman && s.NetRole == kNetNone;
  g_.window.Touch();
}

void ScreenPresentation::ShowTroopMoveNumber(std::int64_t troops) { SetTroopMoveNum(g_, troops); }

// This and the announcements below do not look at NetRole themselves; PressRenameOk, for one,
// tests it before calling.
void ScreenPresentation::Announce(const Move& move) { g_.network.sync.AnnounceMove(move); }

void ScreenPresentation::AnnounceRename(std::int32_t place, const std::string& name) {
  g_.network.sync.AnnounceRename(place, name);
}

void ScreenPresentation::AnnounceOutcome(Outcome what, std::int32_t country) {
  g_.network.sync.AnnounceOutcome(what, country);
}

void ScreenPresentation::AnnounceEvent(int player, int event, std::int32_t country, int variant) {
  g_.network.sync.AnnounceEvent(player, event, country, variant);
}

}  // namespace tumbra
