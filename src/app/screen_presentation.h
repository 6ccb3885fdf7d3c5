// The program's way of showing what the rules ask for: the effects draw it into the map
// picture, the main window's models take the panels, controls and lines.
#pragma once

#include "rules/presentation.h"
#include "fx/explode.h"

namespace tumbra {

struct Game;

class ScreenPresentation : public Presentation {
 public:
  explicit ScreenPresentation(Game& g) : g_(g) {}

  void RedrawMap() override;
  void RedrawScreen() override;
  void Flash(std::int32_t country) override;
  void Play(Cue cue, int colour) override;
  void Explode(std::int32_t country, std::int16_t colour) override;
  void Marker(std::int32_t country, std::int16_t shape, int player) override;
  void EventMarker(std::int32_t country, bool big, int player) override;
  bool DebrisSettled() const override;

  void DrawBackground() override;
  void RefreshPanels() override;
  void RefreshControls() override;
  void RefreshCommentary() override;
  void ClearCountryPanel() override;
  void Oopsie(const std::string& text) override;
  void TurnBegun() override;
  void ShowTroopMoveNumber(std::int64_t troops) override;
  // In a network game the other copies hear of every move and name made here.
  void Announce(const Move& move) override;
  void AnnounceRename(std::int32_t place, const std::string& name) override;
  void AnnounceOutcome(Outcome what, std::int32_t country) override;
  void AnnounceEvent(int player, int event, std::int32_t country, int variant) override;

 private:
  Game& g_;
};

}  // namespace tumbra
