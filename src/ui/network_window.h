// The network window: the lobby's seat list, the host-name and player-name boxes, "Join!",
// "Cancel" and the status line, shown from the lobby's model and polled while it is open.
// Only the program closes it: the close box is refused, and Escape is "Cancel" while that
// button shows.
#pragma once

#include <QDialog>
#include <array>

class QCloseEvent;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;

namespace tumbra {

struct Game;
struct LobbyWindowModel;

class NetworkWindow : public QDialog {
 public:
  NetworkWindow(Game& game, QWidget* parent);

  // Shows the lobby as it stands now.
  void Sync();
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void PlaceBelowSeats(const LobbyWindowModel& m);

  Game& game_;
  std::array<QLabel*, 7> colors_{};
  std::array<QLabel*, 7> statuses_{};
  std::array<bool, 7> pointers_{};
  std::array<bool, 7> clickable_{};
  QLabel* hostLabel_ = nullptr;
  QLineEdit* hostName_ = nullptr;
  QLabel* nameLabel_ = nullptr;
  QLineEdit* playerName_ = nullptr;
  QLabel* status_ = nullptr;
  QPushButton* join_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QTimer* poll_ = nullptr;
};

}  // namespace tumbra
