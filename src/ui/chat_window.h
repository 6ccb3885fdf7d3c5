// The "Chat" window: twelve lines of names and texts, the box to type in, "Send" and "Exit".
// It stays open beside the game and looks at the chat's lines often enough that a received line
// shows at once.
#pragma once

#include <QDialog>

#include <array>
#include <cstdint>

#include "net/chat.h"

class QCloseEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tumbra {

struct Game;

class ChatWindow : public QDialog {
 public:
  ChatWindow(Game& game, QWidget* parent);

  // Shows what changed in the chat since the last look.
  void Refresh();

 protected:
  // The close box and Escape leave the chat room as "Exit" does; the program closing the window
  // (leaving the network game) ends it without a word.
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void SendPressed();
  void ExitPressed();

  Game& game_;
  std::array<QLabel*, kChatRows> names_{};
  std::array<QLabel*, kChatRows> texts_{};
  QLineEdit* box_ = nullptr;
  QPushButton* send_ = nullptr;
  std::uint64_t rowsShown_ = 0;
  std::uint64_t boxShown_ = 0;
};

}  // namespace tumbra
