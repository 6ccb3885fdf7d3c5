// The "Game Over" window without its window: the winner's name in its colours, a sentence and a
// closing caption drawn at random, the final scores and the winner's place in the hi-score list
// when it opens; and the end of the game when the player closes it.
#pragma once

#include <string>

#include "base/colors.h"

namespace tumbra {

struct Game;

struct GameOverWindowModel {
  std::string caption = "Game Over";
  int winner = 0;
  std::string winnerText;  // "<name> wins!"
  Rgb winnerBack;
  Rgb winnerFore;
  std::string sentence;
  std::string buttonCaption;
  std::string statsCaption = "View Statistics";
  std::string hiScoresCaption = "View Hi Scores";
  // A network game shows no hi-score list.
  bool hiScoresEnabled = true;
};

// The sentence and the closing caption number 1..8 for a winner called `name`.
std::string WinningSentence(int k, const std::string& name);
std::string WinningCaption(int j, const std::string& name);

// Opens the window for the game just won: the cheer, the winner (the last active slot still in
// the game), a sentence and a caption from the generator of things only shown, then the final
// scores and the winner's entry in the map's hi-score list.
GameOverWindowModel OpenGameOver(Game& g);

// The player closes the window (its button or its close box). A map with a name is re-saved so
// the list reaches its file; an unsaved map, with Prompt on and outside a network game, brings
// the question "Map Not Saved": Yes saves it and Cancel keep the window open. Otherwise the game
// ends: the map is remembered for "New Game, Same Map", the menus are those between games and
// the title screen returns. Returns true when the game ended and the window is to close.
bool CloseGameOver(Game& g);

}  // namespace tumbra
