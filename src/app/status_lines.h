// The two one-line labels under the map: the running commentary and the error line.
#pragma once

#include <string>

#include "base/colors.h"

namespace tumbra {

struct Game;

void SetCommentary(Game& g, const std::string& text);
// The commentary line with the window's background colour and black text, as between games.
void SetCommentaryPlainColors(Game& g);
void SetOopsie(Game& g, const std::string& text);
const std::string& CommentaryText(const Game& g);

}  // namespace tumbra
