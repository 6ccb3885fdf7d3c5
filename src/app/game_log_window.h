// The "Game Log" window without its window: the game's log oldest first, each line in the
// colours of the player it concerns.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "base/colors.h"

namespace tumbra {

struct Game;

struct GameLogRow {
  std::string text;  // "round R: ...", the first round being round 1
  Rgb back;          // the player's fill
  Rgb fore;          // and the text colour that reads on it
  bool bold = false;  // a fallen HQ and the winner stand out among the conquests
};

struct GameLogWindowModel {
  std::string caption = "Game Log";
  std::string closeCaption = "Close";
  std::vector<GameLogRow> rows;
};

// The rows of the log's entries from `from` on: an open window adds only what is new.
std::vector<GameLogRow> GameLogRows(const Game& g, std::size_t from = 0);

GameLogWindowModel OpenGameLogWindow(const Game& g);

}  // namespace tumbra
