// The set-up dialogs as a player opens them from the menus: one copy of each, the model's
// captions and controls shown, what OK stores, and read-only during a game.
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include "app/commands.h"
#include "app/rename_dialog.h"
#include "window_fixture.h"

namespace tumbra::testing {
namespace {

// Drives each dialog with simulated clicks and keys, then reads game.state, the map or the
// settings file to see what was taken. A test opens a dialog by menu command, key or window id,
// gets it from Shown, and reaches its controls by caption or by their order among the dialog's
// children. The set-up dialogs return control to the test at once, so it can work them line by
// line. Message boxes and About hold the call that opens them until they close, so their answer is
// queued on a zero timer beforehand.
class DialogWindowsTest : public WindowFixture {
 protected:
  void SetUp() override { StartWith(""); }

  // The one top-level dialog with this caption that is showing.
  QDialog* Shown(const char* caption) {
    QDialog* found = nullptr;
    // The loop runs on after a match so that a second copy is counted. A closed dialog not yet
    // deleted is still a top-level widget, and the isVisible test keeps it out.
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* d = qobject_cast<QDialog*>(w);
      if (d && d->isVisible() && d->windowTitle() == caption) {
        found = d;
        ++count;
      }
    }
    // EXPECT rather than ASSERT, because a gtest ASSERT can't be used in a function that returns a
    // value. A count of 0 passes: tests use the null result to prove that a dialog has closed.
    EXPECT_LE(count, 1) << "one copy of " << caption;
    return found;
  }

  // The text must match exactly, so a caption holding a mnemonic ampersand would not be found.
  // Returns null when no button has it.
  QPushButton* Button(QDialog* d, const char* text) {
    for (QPushButton* b : d->findChildren<QPushButton*>())
      if (b->text() == text) return b;
    return nullptr;
  }
};

TEST_F(DialogWindowsTest, PlayersChosenInTheDialogAreStoredOnOk) {
  OnMenuCommand(game, MenuCommand::Players);
  // Asked for twice on purpose: the second command must not open another copy, which the count in
  // Shown would report.
  OnMenuCommand(game, MenuCommand::Players);
  QDialog* d = Shown("Player Selection");
  ASSERT_NE(d, nullptr);
  const auto groups = d->findChildren<QGroupBox*>();
  // Stops the test here if the count is wrong, since the boxes are indexed below. They count from
  // 0 and the game's slots from 1, so groups[2] is checked against Players[3].
  ASSERT_EQ(groups.size(), 6);
  EXPECT_EQ(groups[0]->title(), "Player 1");
  // Slot 3 becomes a human called Ann.
  for (QRadioButton* r : groups[2]->findChildren<QRadioButton*>())
    if (r->text() == "Human") QTest::mouseClick(r, Qt::LeftButton);
  QLineEdit* name = groups[2]->findChild<QLineEdit*>();
  // With the old name selected, the typed letters replace it instead of joining it.
  name->selectAll();
  QTest::keyClicks(name, "Ann");
  QTest::mouseClick(Button(d, "OK"), Qt::LeftButton);
  EXPECT_EQ(game.state.Players[3].PlayerKind, kKindHuman);
  EXPECT_EQ(game.state.Players[3].PlayerName, "Ann");
  EXPECT_EQ(Shown("Player Selection"), nullptr) << "OK closes the dialog";
}

TEST_F(DialogWindowsTest, AFailedCheckKeepsThePlayersDialogOpenAndStoresNothing) {
  OnMenuCommand(game, MenuCommand::Players);
  QDialog* d = Shown("Player Selection");
  ASSERT_NE(d, nullptr);
  const auto groups = d->findChildren<QGroupBox*>();
  QLineEdit* name = groups[1]->findChild<QLineEdit*>();
  name->selectAll();
  QTest::keyClicks(name, "Bad,Name");
  // The refusal comes as a message box; read it and close it as the player would.
  QString message;
  // Has to be armed before the click on OK: the message box runs its own event loop inside that
  // click, and only this timer, firing in that loop, closes it. If no box comes up, message stays
  // empty and the comparison below fails.
  QTimer::singleShot(0, [&message] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      message = box->text();
      box->accept();
    }
  });
  QTest::mouseClick(Button(d, "OK"), Qt::LeftButton);
  EXPECT_EQ(message,
            "One or more player names contain invalid characters.  "
            "A name may not contain double quotes (\"), commas (,), $, %, @ or tabs.");
  EXPECT_NE(game.state.Players[2].PlayerName, "Bad,Name");
  // A refused OK must leave the dialog showing, so the player can mend the name; the test then
  // closes it itself.
  EXPECT_NE(Shown("Player Selection"), nullptr);
  d->reject();
}

TEST_F(DialogWindowsTest, GameSettingsAreEditableOnTheTitleScreen) {
  OnMenuCommand(game, MenuCommand::GameSettings);
  QDialog* d = Shown("Game Settings");
  ASSERT_NE(d, nullptr);
  QRadioButton* frequent = nullptr;
  for (QRadioButton* r : d->findChildren<QRadioButton*>())
    if (r->text() == "Frequent") frequent = r;
  ASSERT_NE(frequent, nullptr);
  // On the round button itself, as a player clicks it.
  QTest::mouseClick(frequent, Qt::LeftButton, {}, QPoint(6, frequent->height() / 2));
  // Checked before OK is clicked, so that a click that missed the button is not mistaken for a
  // setting that was not stored.
  ASSERT_TRUE(frequent->isChecked());
  ASSERT_TRUE(Button(d, "OK")->isEnabled());
  QTest::mouseClick(Button(d, "OK"), Qt::LeftButton);
  EXPECT_EQ(game.state.Settings.Events, 3);
}

TEST_F(DialogWindowsTest, AnimationSpeedMovesLiveAndCancelPutsItBack) {
  // Taken before the dialog opens, because moving the slider writes to BallInterval straight away,
  // without OK.
  const std::int16_t before = game.state.BallInterval;
  OnMenuCommand(game, MenuCommand::GraphicsOptions);
  QDialog* d = Shown("Graphics Options");
  ASSERT_NE(d, nullptr);
  QSlider* slider = d->findChild<QSlider*>();
  ASSERT_NE(slider, nullptr);
  slider->setValue(150);
  EXPECT_EQ(game.state.BallInterval, 150);
  QTest::mouseClick(Button(d, "Cancel"), Qt::LeftButton);
  EXPECT_EQ(game.state.BallInterval, before);
}

TEST_F(DialogWindowsTest, TerraformStoresTheSlidersAndBuildsTheTitleMapAgain) {
  OnMenuCommand(game, MenuCommand::Terraform);
  QDialog* d = Shown("Terraform");
  ASSERT_NE(d, nullptr);
  const auto sliders = d->findChildren<QSlider*>();
  ASSERT_EQ(sliders.size(), 5);
  sliders[0]->setValue(40);  // small countries
  // Kept only to compare addresses; it is not followed after OK, when the old map may be gone.
  const Map* before = game.map.get();
  QTest::mouseClick(Button(d, "OK"), Qt::LeftButton);
  EXPECT_EQ(game.state.Settings.CountrySize, 40);
  EXPECT_NE(game.map.get(), before) << "the title map is made afresh";
  EXPECT_EQ(Shown("Terraform"), nullptr);
}

TEST_F(DialogWindowsTest, TheTerraformPreviewFollowsTheControlsAndShowsAnotherWorld) {
  // A copy of the game's generator as it stands before the dialog opens. At the end one number is
  // drawn from each, and they agree only if the preview has not advanced the game's own.
  Random rng = game.rng;
  OnMenuCommand(game, MenuCommand::Terraform);
  QDialog* d = Shown("Terraform");
  ASSERT_NE(d, nullptr);
  QLabel* picture = nullptr;
  // The preview is the label that carries a pixmap; for a label with plain text the pixmap is
  // null.
  for (QLabel* l : d->findChildren<QLabel*>())
    if (!l->pixmap().isNull()) picture = l;
  ASSERT_NE(picture, nullptr) << "a world is shown as the dialog opens";
  // Reads the label's pixmap afresh at each call, so first and dry stay as snapshots while later
  // calls see the current picture.
  const auto image = [picture] { return picture->pixmap().toImage(); };
  const QImage first = image();
  d->findChildren<QSlider*>()[4]->setValue(40);  // much less land
  // Polls with the event loop running, so the redraw may come some time after the slider moves.
  // The check after Another does not wait: that picture must have changed by the time the click
  // returns.
  QTRY_VERIFY(image() != first);
  const QImage dry = image();
  QTest::mouseClick(Button(d, "Another"), Qt::LeftButton);
  EXPECT_NE(image(), dry);
  for (QRadioButton* r : d->findChildren<QRadioButton*>())
    if (r->text() == "640 x 480") QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(6, r->height() / 2));
  // The picture must become 198 x 135 pixels once the other resolution is picked.
  QTRY_COMPARE(image().size(), QSize(66 * 3, 45 * 3));
  QTest::mouseClick(Button(d, "Cancel"), Qt::LeftButton);
  // The land slider stood at 40 when Cancel was clicked, and that value must not have reached the
  // settings.
  EXPECT_EQ(game.state.Settings.LandPct, StartSettings().LandPct);
  EXPECT_EQ(game.rng.Next(), rng.Next()) << "the preview draws from a generator of its own";
}

TEST_F(DialogWindowsTest, RenameGivesACountryTheNameTyped) {
  window.ActionFor(MenuCommand::NewGameNewMap)->trigger();
  ASSERT_EQ(game.state.AppState, kAppPlaying);
  // ShowWindow is passed only a window id, so the rename of country 1 has to be in place in
  // game.rename first.
  game.rename = OpenRenameDialog(game.state, *game.map, 1);
  // Shown without waiting, so the test can type into it.
  platform.ShowWindow(WindowId::Rename, false);
  QDialog* d = Shown("Rename");
  ASSERT_NE(d, nullptr);
  // The old name stands out in bold on the country's colour.
  QLabel* old = nullptr;
  for (QLabel* l : d->findChildren<QLabel*>())
    if (l->text() == QString::fromStdString(game.map->CountryName(1))) old = l;
  ASSERT_NE(old, nullptr);
  EXPECT_TRUE(old->font().bold());
  // The expected colour goes through the same two steps as the map: the country's colour index,
  // then that entry's fill in ColorTable.
  const Rgb fill = game.state.ColorTable[game.map->CountryColor(1)].fill;
  EXPECT_EQ(old->palette().color(old->backgroundRole()), QColor(fill.r, fill.g, fill.b));
  for (QLabel* l : d->findChildren<QLabel*>()) {
    if (l->text() == "Old Name:") {
      EXPECT_FALSE(l->font().bold()) << "its caption is plain";
    }
  }
  QLineEdit* box = d->findChild<QLineEdit*>();
  ASSERT_NE(box, nullptr);
  // Typed without selecting anything first, so the exact match below also shows that no old text
  // is left in the box.
  QTest::keyClicks(box, "Atlantis");
  QTest::mouseClick(Button(d, "OK"), Qt::LeftButton);
  EXPECT_EQ(game.map->CountryName(1), "Atlantis");
  EXPECT_EQ(Shown("Rename"), nullptr);
}

// As a new player sets up a game: a human and three computers, a small dense world, frequent
// events; the new game starts with exactly those, and the settings file keeps them.
TEST_F(DialogWindowsTest, AGameSetUpInTheDialogsStartsAsChosenAndIsKept) {
  // Searches inside one widget only, because the same caption, such as "Inactive", occurs in more
  // than one player's box. The return type is spelled out since a pointer and nullptr would not
  // deduce to one type.
  auto radio = [](QWidget* in, const char* caption) -> QRadioButton* {
    for (QRadioButton* r : in->findChildren<QRadioButton*>())
      if (r->text() == caption) return r;
    return nullptr;
  };
  // A null button fails the test but leaves only this lambda; the steps after it still run. The
  // click lands 6 pixels from the left edge, on the round mark, not at the widget's centre, which
  // may lie beyond it.
  auto click = [](QAbstractButton* b) {
    ASSERT_NE(b, nullptr);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
  };

  OnMenuCommand(game, MenuCommand::Players);
  QDialog* players = Shown("Player Selection");
  ASSERT_NE(players, nullptr);
  const auto seats = players->findChildren<QGroupBox*>();
  ASSERT_EQ(seats.size(), 6);
  // Seats 4 and 5 are slots 5 and 6. With both inactive, four of the six remain, the
  // NumActivePlayers expected below.
  click(radio(seats[4], "Inactive"));
  click(radio(seats[5], "Inactive"));
  QTest::mouseClick(Button(players, "OK"), Qt::LeftButton);
  ASSERT_EQ(Shown("Player Selection"), nullptr);

  OnMenuCommand(game, MenuCommand::Terraform);
  QDialog* terraform = Shown("Terraform");
  ASSERT_NE(terraform, nullptr);
  const auto sliders = terraform->findChildren<QSlider*>();
  ASSERT_EQ(sliders.size(), 5);
  // The ends of the sliders are taken from the controls, and the checks after the start pin them:
  // a minimum of 30 for CountrySize and a maximum of 90 for LandPct.
  sliders[0]->setValue(sliders[0]->minimum());  // the smallest countries
  sliders[4]->setValue(sliders[4]->maximum());  // the most land
  QTest::mouseClick(Button(terraform, "OK"), Qt::LeftButton);

  OnMenuCommand(game, MenuCommand::GameSettings);
  QDialog* rules = Shown("Game Settings");
  ASSERT_NE(rules, nullptr);
  click(radio(rules, "Frequent"));
  QTest::mouseClick(Button(rules, "OK"), Qt::LeftButton);

  window.ActionFor(MenuCommand::NewGameNewMap)->trigger();
  // A reference, so the checks below read the state after the new game has started, not the values
  // as OK left them.
  const GameState& s = game.state;
  ASSERT_EQ(s.AppState, kAppPlaying);
  EXPECT_EQ(s.NumActivePlayers, 4);
  EXPECT_EQ(s.Players[5].PlayerKind, kKindInactive);
  EXPECT_EQ(s.Players[6].PlayerKind, kKindInactive);
  EXPECT_EQ(s.Settings.Events, 3);
  EXPECT_EQ(s.Settings.CountrySize, 30);
  EXPECT_EQ(s.Settings.LandPct, 90);

  OnMenuCommand(game, MenuCommand::Exit);
  // Read only after the Exit command, so that settings written on the way out are in the file.
  const std::string ini = ReadBytes(folder.File("Tumbra.ini"));
  for (const char* line : {"Events=3\r\n", "CountrySize=30\r\n", "LandPct=90\r\n"})
    EXPECT_NE(ini.find(line), std::string::npos) << line;
  EXPECT_NE(ini.find("Player5=Player 5,"), std::string::npos);
  // The search for the inactive kind begins at Player5=, so a ",0," in an earlier line can't
  // satisfy it.
  EXPECT_NE(ini.find(",0,", ini.find("Player5=")), std::string::npos) << "slot 5 is inactive";
}

TEST_F(DialogWindowsTest, ShiftNOpensTheNetworkOptionsAndOkStoresThem) {
  OnKey(game, Key::ShiftN);
  QDialog* d = Shown("Network Options");
  ASSERT_NE(d, nullptr);
  // The port box comes first and the acknowledgement timeout second; the starting texts checked
  // below confirm that order.
  const auto boxes = d->findChildren<QLineEdit*>();
  ASSERT_EQ(boxes.size(), 2);
  EXPECT_EQ(boxes[0]->text(), "3737");
  EXPECT_EQ(boxes[1]->text(), "250");
  boxes[0]->setText("4100");
  boxes[1]->setText("90");
  QTest::mouseClick(Button(d, "OK"), Qt::LeftButton);
  EXPECT_EQ(game.state.NetPort, 4100);
  EXPECT_EQ(game.state.AckTimeout, 90);
  EXPECT_EQ(Shown("Network Options"), nullptr);
}

TEST_F(DialogWindowsTest, ABadPortIsRefusedWithItsReasonAndTheWindowStaysOpen) {
  OnKey(game, Key::ShiftN);
  QDialog* d = Shown("Network Options");
  ASSERT_NE(d, nullptr);
  const auto boxes = d->findChildren<QLineEdit*>();
  ASSERT_EQ(boxes.size(), 2);
  boxes[0]->setText("70000");
  // A valid change beside the bad port: 70000 is over 65535, and AckTimeout staying at 250 shows
  // that the good value is not stored on its own.
  boxes[1]->setText("90");
  QString message;
  QTimer::singleShot(0, [&message] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      message = box->text();
      box->accept();
    }
  });
  QTest::mouseClick(Button(d, "OK"), Qt::LeftButton);
  EXPECT_EQ(message, "The port must be a number from 1 to 65535.");
  EXPECT_EQ(game.state.NetPort, 3737);
  EXPECT_EQ(game.state.AckTimeout, 250) << "nothing is taken while a box is wrong";
  // Compared with d itself, so it must be the same dialog and not a new one. Its boxes keep their
  // text: only the port is typed again, yet the second OK stores 90 as well.
  ASSERT_EQ(Shown("Network Options"), d) << "open to put the port right";
  boxes[0]->setText("4100");
  QTest::mouseClick(Button(d, "OK"), Qt::LeftButton);
  EXPECT_EQ(game.state.NetPort, 4100);
  EXPECT_EQ(game.state.AckTimeout, 90);
  EXPECT_EQ(Shown("Network Options"), nullptr);
}

TEST_F(DialogWindowsTest, AboutShowsTheNameTheVersionAndTheCredits) {
  // Modal: read it and close it once it shows.
  QStringList labels;
  QString caption;
  // Copies the texts out while the box is open, as OnMenuCommand returns only after it has been
  // closed. Without a modal dialog the caption stays empty and the first check fails.
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      caption = box->windowTitle();
      for (QLabel* l : box->findChildren<QLabel*>()) labels << l->text();
      box->accept();
    }
  });
  OnMenuCommand(game, MenuCommand::About);
  EXPECT_EQ(caption, "About Tumbra...");
  ASSERT_EQ(labels.size(), 3);
  EXPECT_TRUE(labels[0].startsWith("Tumbra 2.0 ")) << labels[0].toStdString();
  EXPECT_EQ(labels[1], "");
  // One line break means exactly two lines of text.
  EXPECT_EQ(labels[2].count('\n'), 1) << "the web address, then the e-mail address";
}

}  // namespace
}  // namespace tumbra::testing
