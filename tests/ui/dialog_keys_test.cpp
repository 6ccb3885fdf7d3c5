// Enter and Escape in the dialogs: Enter presses the dialog's default button (OK), Escape is
// Cancel, and both close it.
#include <QApplication>
#include <QDialog>
#include <functional>

#include "app/commands.h"
#include "window_fixture.h"

namespace tumbra::testing {
namespace {

class DialogKeysTest : public WindowFixture {
 protected:
  void SetUp() override { StartWith(""); }

  QDialog* Showing() const {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) return d;
    return nullptr;
  }
  void Press(QDialog* d, Qt::Key key) {
    QWidget* focus = d->focusWidget();
    QTest::keyClick(focus ? focus : d, key);
  }
};

TEST_F(DialogKeysTest, EnterIsOkAndEscapeIsCancelInEverySetUpDialog) {
  struct Case {
    const char* name;
    std::function<void(Game&)> open;
  };
  const Case cases[] = {
      {"Game Settings", [](Game& g) { OnMenuCommand(g, MenuCommand::GameSettings); }},
      {"Terraform", [](Game& g) { OnMenuCommand(g, MenuCommand::Terraform); }},
      {"Players", [](Game& g) { OnMenuCommand(g, MenuCommand::Players); }},
      {"Graphics Options", [](Game& g) { OnMenuCommand(g, MenuCommand::GraphicsOptions); }},
      {"Network Options", [](Game& g) { OnKey(g, Key::ShiftN); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
      c.open(game);
      QDialog* d = Showing();
      ASSERT_NE(d, nullptr);
      Press(d, key);
      EXPECT_FALSE(d->isVisible()) << "after " << (key == Qt::Key_Escape ? "Escape" : "Enter");
      EXPECT_EQ(d->result(), key == Qt::Key_Escape ? QDialog::Rejected : QDialog::Accepted);
      // A closed dialog goes once the event loop runs again, as it does before a player can
      // open the next one.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
}

}  // namespace
}  // namespace tumbra::testing
