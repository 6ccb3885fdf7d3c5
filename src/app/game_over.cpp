/*
 * Closes out a won game in two steps. Opening finds the winner, fills a window model with the
 * name, a random sentence and a random caption, then calculates the scores and enters the winner
 * in the hi-score list. Closing may first ask about an unsaved map and can refuse, so the caller
 * must heed its result. Once it goes through, the state asks for the title screen, which the game
 * timer's next tick builds. The list changes at opening and a named map is re-saved at closing, so
 * the new entry is there to be written.
 */
#include "app/game_over.h"

#include "app/game.h"
#include "app/label_colors.h"
#include "app/map_files.h"
#include "app/menus.h"
#include "app/network_window.h"
#include "fx/sound.h"
#include "rules/hi_scores.h"
#include "rules/scores.h"

namespace tumbra {

namespace {

// The last active slot still in the game: there is only one when the window opens.
int Winner(const GameState& s) {
  // Stays 0 when no slot qualifies. A country count of 0 still qualifies; only a negative one
  // rules a slot out.
  int winner = 0;
  for (int p = 1; p <= kNumSlots; ++p)
    if (s.Players[p].PlayerCountries >= 0 && s.Players[p].PlayerKind != kKindInactive) winner = p;
  return winner;
}

}  // namespace

std::string WinningSentence(int k, const std::string& n) {
  // Number 8 has no case of its own and takes the default, as does a number out of range.
  switch (k) {
    case 1:
      return "The people of " + n + " have chosen to spare the lives of " +
             "their enemies.  However, they will rot in prison for the next millenium!";
    case 2:
      return n + " reigns supreme!  The rest of you upstarts had better " +
             "get back to your farmwork!";
    case 3:
      return "As a gift on this glorious day of celebration, " + n + " has " +
             "decided not to behead the rest of you.";
    case 4:
      return "The enemies of " + n + " have been found guilty of ... well ... " +
             "something ... and will be hung at sunup.";
    case 5:
      return "The enemies of " + n + " will be made to pay for their crimes " +
             "against the new empire.  Long live " + n + "!";
    case 6: return n + " has conquered the world!  " + "Well -- this little part of it, at least...";
    case 7:
      return n + " has achieved demigod status by crushing the opposing " +
             "armies into submission.";
    default:
      return n + " has implemented a dictatorship in the newly conquered lands.  " +
             "All bow before the new king!";
  }
}

std::string WinningCaption(int j, const std::string& n) {
  switch (j) {
    case 1: return "Long live " + n + "!";
    case 2: return n + " reigns supreme!";
    case 3: return n + " is our master!";
    case 4: return "Until next time...";
    case 5: return "Click here to play again.";
    case 6: return "Three cheers for " + n + "!";
    case 7: return "Sleep with one eye open, " + n + "...";
    default: return "All hail " + n + "!";
  }
}

GameOverWindowModel OpenGameOver(Game& g) {
  GameOverWindowModel m;
  GameState& s = g.state;
  g.platform.DoEvents();
  // The final state reaches the clients here, with the network code.
  m.hiScoresEnabled = s.NetRole == kNetNone;
  SoundWin(g);
  m.winner = Winner(s);
  g.platform.DoEvents();
  const Player& w = s.Players[m.winner];
  const LabelColors colours = PlayerColors(s, m.winner);
  m.winnerText = w.PlayerName + " wins!";
  m.winnerBack = colours.back;
  m.winnerFore = colours.fore;
  // Only shown, so drawn from the generator of things shown: a game never depends on them.
  m.sentence = WinningSentence(Int(8 * g.viewRng.Draw()) + 1, w.PlayerName);
  // A draw of 0.4 gives Int(3.2) + 1 = 4, "Until next time...". This draw is separate from the
  // sentence's, so the two need not match.
  m.buttonCaption = WinningCaption(Int(8 * g.viewRng.Draw()) + 1, w.PlayerName);
  // Must run before the hi-score entry is made, which reads the winner's PlayerScore.
  CalculateScores(g);
  if (m.winner != 0) AddPlayerToHighScoreList(g.hiScores, w, g.stats.PlayerScore[m.winner]);
  return m;
}

bool CloseGameOver(Game& g) {
  GameState& s = g.state;
  if (!g.map->MapName.empty()) {
    ResaveMap(g);
  } else if (s.Settings.Prompt != 0 && s.NetRole == kNetNone) {
    const MessageResult answer = g.platform.ShowMessage(
        "This map has not been saved yet.  You must save the map\n"
        "to keep a hi score list.  Would you like to save this map?",
        "Map Not Saved", MessageButtons::YesNoCancel, MessageIcon::Information);
    if (answer == MessageResult::Yes) {
      // The window stays: a second close ends the game, now re-saving the named map.
      SaveMapDialog(g);
      return false;
    }
    // Nothing of the game has been ended yet, so returning here is enough to keep it. No falls
    // through and ends the game with the map unsaved.
    if (answer == MessageResult::Cancel) return false;
  }
  s.LastMapName = g.map->MapName;
  s.LastMapStamp = g.map->MapStamp;
  SetupMenusForGameOver(g);
  LeaveNetworkGame(g);
  // Reset only after LeaveNetworkGame, which still finds the role the game was played in.
  s.NetRole = kNetNone;
  s.AppState = kAppRebuildTitle;
  return true;
}

}  // namespace tumbra
