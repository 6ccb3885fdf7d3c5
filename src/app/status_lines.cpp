/*
 * Reads and writes the text of the two label controls held in the window model; each setter ends
 * with Touch, so the raised revision marks the change for the window.
 */
#include "app/status_lines.h"

#include "app/game.h"

namespace tumbra {

void SetCommentary(Game& g, const std::string& text) {
  g.window.Control(ControlId::Commentary).text = text;
  g.window.Touch();
}

void SetCommentaryPlainColors(Game& g) {
  ControlState& c = g.window.Control(ControlId::Commentary);
  c.back = kWindowBackground;
  c.fore = kBlack;
  g.window.Touch();
}

void SetOopsie(Game& g, const std::string& text) {
  g.window.Control(ControlId::Oopsie).text = text;
  g.window.Touch();
}

const std::string& CommentaryText(const Game& g) {
  return g.window.Control(ControlId::Commentary).text;
}

}  // namespace tumbra
