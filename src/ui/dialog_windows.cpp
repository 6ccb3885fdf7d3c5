/*
 * Turns a window id into a newly built dialog, returned as a plain QWidget so that the caller
 * needs none of the dialog classes. Nothing is remembered between calls: asking twice for the same
 * id makes two windows, so reuse is up to the caller.
 */
#include "ui/dialog_windows.h"

#include "ui/chat_window.h"
#include "ui/game_log_window.h"
#include "ui/game_over_window.h"
#include "ui/hi_score_window.h"
#include "ui/network_debug_window.h"
#include "ui/network_options_window.h"
#include "ui/network_window.h"
#include "ui/players_window.h"
#include "ui/rename_window.h"
#include "ui/settings_windows.h"
#include "ui/statistics_window.h"
#include "ui/terraform_window.h"

namespace tumbra {

QWidget* MakeDialogWindow(Game& game, WindowId id, QWidget* parent) {
  switch (id) {
    case WindowId::Players:
      return new PlayersWindow(game, parent);
    case WindowId::GameSettings:
      return new GameSettingsWindow(game, parent);
    case WindowId::GraphicsOptions:
      return new GraphicsOptionsWindow(game, parent);
    case WindowId::Terraform:
      return new TerraformWindow(game, parent);
    case WindowId::Rename:
      return new RenameWindow(game, parent);
    case WindowId::GameOver:
      return new GameOverWindow(game, parent);
    case WindowId::HiScores:
      return new HiScoreWindow(game, parent);
    case WindowId::Statistics:
      return new StatisticsWindow(game, parent);
    case WindowId::GameLog:
      return new GameLogWindow(game, parent);
    case WindowId::Network:
      return new NetworkWindow(game, parent);
    case WindowId::NetworkDebug:
      return new NetworkDebugWindow(game, parent);
    case WindowId::NetworkOptions:
      return new NetworkOptionsWindow(game, parent);
    case WindowId::Chat:
      // Construction has effects beyond the widgets here: ChatWindow's constructor calls
      // OpenChatWindow on the game and starts its refresh timer.
      return new ChatWindow(game, parent);
    // An id without a case ends here, so callers must expect nullptr. This default also keeps
    // compilers from warning about a newly added id.
    default:
      return nullptr;
  }
}

}  // namespace tumbra
