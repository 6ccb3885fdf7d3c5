// What a network copy without a window shows: nothing, and so no waits either; but every move,
// rename, outcome and event it makes is still announced to the other copies.
#pragma once

#include <cstdint>
#include <string>

#include "rules/presentation.h"

namespace tumbra {
struct Game;
}

namespace tumbra::cli {

class AnnouncingPresentation : public Presentation {
 public:
  explicit AnnouncingPresentation(Game& g) : g_(g) {}
  void Announce(const Move& move) override;
  void AnnounceOutcome(Outcome what, std::int32_t country) override;
  void AnnounceRename(std::int32_t place, const std::string& name) override;
  void AnnounceEvent(int player, int event, std::int32_t country, int variant) override;

 private:
  Game& g_;
};

}  // namespace tumbra::cli
