// The "Chat" window without its window: its look, and what its menu item and buttons do. The
// lines and the box live in the network session's chat, so they outlast a hidden window.
#pragma once

#include <string>

#include "net/chat.h"

namespace tumbra {

struct Game;

struct ChatWindowModel {
  std::string caption = "Chat";
  std::string sendCaption = "Send";  // the default button: Enter sends
  std::string exitCaption = "Exit";
  int rows = kChatRows;
  int nameWidth = 81;  // the name is centred in it
  int textWidth = 521;
};

// The window is being made (first shown, or again after leaving a network game closed it):
// every row and the box start empty.
ChatWindowModel OpenChatWindow(Game& g);

// "Chat...": the window shown beside the game, and this player announced to the others.
void ShowChatWindow(Game& g);
// "Send": a line that cannot travel stays in the box, with the error sound.
ChatSendResult ChatSendPressed(Game& g);
// "Exit": the others hear that this player left; the window then hides, keeping its lines.
void ChatExitPressed(Game& g);

}  // namespace tumbra
