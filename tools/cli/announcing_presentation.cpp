/*
 * Hands each announcement straight to the sync object in the game's network state, with its
 * arguments unchanged and nothing kept or queued; the Game is held by reference and must outlive
 * the presentation.
 */
#include "tools/cli/announcing_presentation.h"

#include "app/game.h"

namespace tumbra::cli {

void AnnouncingPresentation::Announce(const Move& move) { g_.network.sync.AnnounceMove(move); }

void AnnouncingPresentation::AnnounceOutcome(Outcome what, std::int32_t country) {
  g_.network.sync.AnnounceOutcome(what, country);
}

void AnnouncingPresentation::AnnounceRename(std::int32_t place, const std::string& name) {
  g_.network.sync.AnnounceRename(place, name);
}

void AnnouncingPresentation::AnnounceEvent(int player, int event, std::int32_t country,
                                           int variant) {
  g_.network.sync.AnnounceEvent(player, event, country, variant);
}

}  // namespace tumbra::cli
