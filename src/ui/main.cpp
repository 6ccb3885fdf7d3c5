// Tumbra: a turn-based world-conquest strategy game.
#include <QApplication>
#include <QDateTime>

#include "core/game.h"
#include "core/startup.h"
#include "platform/qt_platform.h"
#include "ui/app_wiring.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tumbra"));

  tumbra::QtPlatform platform;
  const auto seed = static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch());
  tumbra::Game game(platform, seed);
  tumbra::MainWindow window(game);
  tumbra::WireApp(platform, game, window);

  // The program folder is the executable's; the settings, maps and sounds live there.
  if (!tumbra::Startup(game, QCoreApplication::applicationDirPath().toStdString())) return 0;
  window.Sync();
  window.show();
  return app.exec();
}
