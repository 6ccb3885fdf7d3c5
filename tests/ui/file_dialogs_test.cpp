// The desktop's file dialogs as the program asks for them: title, folder, filter, proposed name,
// and the extension a name typed without one receives.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMetaObject>
#include <QTimer>

#include "platform/qt_platform.h"
#include "storage_test_support.h"

namespace tumbra {
namespace {

// Answers the next file dialog: records what it shows, types `name` and accepts it.
struct DialogAnswer {
  QString title, file, filters;
  void Arm(const QString& name) {
    QTimer::singleShot(0, [this, name] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      title = dialog->windowTitle();
      filters = dialog->nameFilters().join(";;");
      auto* edit = dialog->findChild<QLineEdit*>();
      ASSERT_NE(edit, nullptr);
      file = edit->text();
      edit->setText(name);
      QMetaObject::invokeMethod(dialog, "accept");
    });
  }
};

TEST(FileDialogsTest, SavingProposesTheNameAndAddsTheExtensionOfTheFileKind) {
  testing::TempFolder folder;
  const std::string maps = folder.Root().string() + "/";
  QtPlatform platform;
  DialogAnswer answer;
  answer.Arm("Island");
  const auto path = platform.SaveFileDialog(
      {"Save Current Map", maps, "Map Files (.map)|*.map|All Files|*.*", "Tumbra.map"});
  EXPECT_EQ(answer.title, "Save Current Map");
  EXPECT_EQ(answer.file, "Tumbra.map");
  EXPECT_EQ(answer.filters, "Map Files (*.map);;All Files (*)");
  ASSERT_TRUE(path.has_value());
  EXPECT_EQ(*path, maps + "Island.map");
}

TEST(FileDialogsTest, OpeningStartsInTheFolderWithTheFileKindsFilter) {
  testing::TempFolder folder;
  testing::WriteBytes(folder.File("Monday.sav"), "x");
  QtPlatform platform;
  DialogAnswer answer;
  answer.Arm("Monday.sav");
  const auto path = platform.OpenFileDialog(
      {"Load Saved Game", folder.Root().string() + "/", "Save Files (.sav)|*.sav|All Files|*.*", ""});
  EXPECT_EQ(answer.title, "Load Saved Game");
  EXPECT_EQ(answer.filters, "Save Files (*.sav);;All Files (*)");
  ASSERT_TRUE(path.has_value());
  EXPECT_EQ(*path, folder.File("Monday.sav"));
}

}  // namespace
}  // namespace tumbra
