// Sound on the Qt desktop: whatever the machine (here: no screen, likely no audio), playing a
// missing or a real file returns at once and harms nothing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <string>

#include "assets/sound/sounds.h"
#include "platform/qt_platform.h"
#include "storage_test_support.h"

namespace tumbra {
namespace {

class QtSoundTest : public ::testing::Test {
 protected:
  testing::TempFolder folder;
  QtPlatform platform;

  // Milliseconds that PlaySound(path) took.
  qint64 TimePlay(const std::string& path) {
    QElapsedTimer clock;
    clock.start();
    platform.PlaySound(path);
    return clock.elapsed();
  }
};

TEST_F(QtSoundTest, MissingFilesReturnAtOnce) {
  for (const std::string& path :
       {folder.File("nothing.wav"), std::string("/no/such/folder/x.wav"), std::string()}) {
    EXPECT_LT(TimePlay(path), 1000) << path;
  }
  QCoreApplication::processEvents();
}

TEST_F(QtSoundTest, ARealFileAndOneReplacingItReturnAtOnce) {
  const std::string first = folder.File("dn3.wav");
  const std::string second = folder.File("smexp1.wav");
  testing::WriteBytes(first, MakeSoundFile("dn3.wav").value());
  testing::WriteBytes(second, MakeSoundFile("smexp1.wav").value());
  EXPECT_LT(TimePlay(first), 2000);
  EXPECT_LT(TimePlay(second), 1000);
  EXPECT_LT(TimePlay(first), 1000);
  // Let playback (or its failure on a machine without audio) run its course in the event loop.
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

TEST_F(QtSoundTest, ADamagedFilePlaysNothingAndHarmsNothing) {
  const std::string path = folder.File("booboo.wav");
  testing::WriteBytes(path, "RIFF\x04\x00\x00\x00WAVEjunk");
  EXPECT_LT(TimePlay(path), 1000);
  QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
}

}  // namespace
}  // namespace tumbra
