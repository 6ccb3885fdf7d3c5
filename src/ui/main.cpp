// Tumbra: a turn-based world-conquest strategy game.
#include <QApplication>
#include <QDateTime>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "assets/art/art.h"
#include "app/game.h"
#include "app/startup.h"
#include "platform/qt_platform.h"
#include "ui/app_wiring.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tumbra"));
  // The program icon is drawn by our own art code, like the map.
  QIcon icon;
  for (int size : {16, 32, 48, 64, 128}) {
    const tumbra::Surface picture = tumbra::MakeProgramIcon(size);
    icon.addPixmap(QPixmap::fromImage(
        QImage(reinterpret_cast<const uchar*>(picture.Data()), size, size, size * 4,
               QImage::Format_RGB32)
            .copy()));
  }
  QApplication::setWindowIcon(icon);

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
