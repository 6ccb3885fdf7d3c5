/*
 * Passes the chat window's opening, button presses and menu item on to the network session's chat,
 * which holds the state.
 */
#include "app/chat_window.h"

#include "app/game.h"
#include "fx/sound.h"

namespace tumbra {

ChatWindowModel OpenChatWindow(Game& g) {
  g.network.chat.Clear();
  return {};
}

void ShowChatWindow(Game& g) {
  g.platform.ShowWindow(WindowId::Chat, false);
  // The flag means leaving: false here, true from "Exit".
  g.network.chat.EnterOrLeaveChatRoom(false);
}

ChatSendResult ChatSendPressed(Game& g) {
  const ChatSendResult result = g.network.chat.PressSend();
  if (result == ChatSendResult::kCannotTravel) SoundError(g);
  return result;
}

void ChatExitPressed(Game& g) { g.network.chat.EnterOrLeaveChatRoom(true); }

}  // namespace tumbra
