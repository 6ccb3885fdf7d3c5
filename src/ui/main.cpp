// Tumbra: a turn-based world-conquest strategy game.
#include <QApplication>
#include <QDateTime>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSettings>
#include <QStandardPaths>

#include "assets/art/art.h"
#include "app/game.h"
#include "app/startup.h"
#include "platform/qt_platform.h"
#include "ui/app_wiring.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
  // On a screen with a scale factor the window is drawn at the nearest whole multiple, so
  // every map pixel stays square and sharp.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::Round);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tumbra"));
  QApplication::setOrganizationName(QStringLiteral("Tumbra"));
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

  // The program folder is the executable's. A copy there that its user can write keeps the
  // settings, maps and games beside it; an installed one keeps them in the user's data folder.
  const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  const QString userData = dataHome.isEmpty() ? QString() : dataHome + "/tumbra";
  if (!tumbra::Startup(game, QCoreApplication::applicationDirPath().toStdString(),
                       userData.toStdString()))
    return 0;
  // The zoom is the desktop's per-user setting (~/.config/Tumbra/Tumbra.conf), not the game's.
  QSettings desktopSettings;
  window.RememberZoomIn(&desktopSettings);
  window.Sync();
  window.show();
  return app.exec();
}
