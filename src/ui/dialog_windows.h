// The program's other windows, made when the platform first shows them.
#pragma once

#include "platform/platform.h"

class QWidget;

namespace tumbra {

struct Game;

// The window for `id` over `parent`, or nullptr for a window that is not built yet.
QWidget* MakeDialogWindow(Game& game, WindowId id, QWidget* parent);

}  // namespace tumbra
