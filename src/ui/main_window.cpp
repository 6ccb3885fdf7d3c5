/*
 * Builds the menus and side controls once, then passes what the player does to the game's handlers
 * and shows the result. Input arrives through menu actions, button signals, an event filter and
 * key events; after the handler has run, Sync() copies game_.window back to the widgets. The
 * arrays actions_ and controls_, indexed by command and control id, tie the model's entries to
 * their widgets. The scale_ that ApplyZoom() sets is used both to lay out the widgets and to turn
 * presses on the client area back into model units.
 */
#include "ui/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "assets/art/art.h"
#include "app/commands.h"
#include "app/game.h"
#include "app/keyboard_play.h"
#include "app/leaving_a_game.h"
#include "app/map_clicks.h"
#include "app/panel_clicks.h"
#include "app/side_controls.h"
#include "ui/client_area.h"
#include "ui/fitted_text.h"
#include "ui/map_view.h"
#include "platform/qt_text_codec.h"

namespace tumbra {

namespace {

QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

QIcon FractionIcon(int quarters) {
  constexpr int kSize = 13;
  const Surface pic = MakeFractionPicture(quarters, kSize);
  QImage image(kSize, kSize, QImage::Format_RGB32);
  // Format_RGB32 wants 0xFF in the top byte, so it is set on each pixel whatever the picture holds
  // there.
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) image.setPixel(x, y, 0xFF000000u | pic.Pixel(x, y));
  return QIcon(QPixmap::fromImage(image));
}

// The caption with '&' before its access letter, as Qt marks it.
QString Marked(std::string text, int accessIndex) {
  // An index outside the text, such as -1, leaves the caption unmarked. With "File" and 0 the
  // result is "&File". The index counts bytes of the std::string, so the mark goes in before the
  // conversion to QString.
  if (accessIndex >= 0 && accessIndex < static_cast<int>(text.size()))
    text.insert(static_cast<std::size_t>(accessIndex), 1, '&');
  return ToQString(text);
}
QString Marked(const MenuEntry& e) { return Marked(e.text, e.accessIndex); }

MouseButton ButtonOf(Qt::MouseButton b) {
  if (b == Qt::LeftButton) return MouseButton::Left;
  if (b == Qt::RightButton) return MouseButton::Right;
  return MouseButton::Other;
}

// The zoom's key in the desktop's settings for the game.
const QString kZoomKey = QStringLiteral("Zoom");

}  // namespace

// The widgets have no geometry or text from the model yet; the caller must run Sync() before
// showing the window.
MainWindow::MainWindow(Game& game) : game_(game) {
  setWindowTitle(QStringLiteral("Tumbra"));
  QFont f = font();
  f.setPixelSize(kWindowFontPixels);
  setFont(f);
  BuildMenus();
  BuildControls();
}

void MainWindow::BuildMenus() {
  for (const MenuEntry& top : MenuBar()) {
    QMenu* menu = menuBar()->addMenu(Marked(top));
    AddEntries(menu, top.children);
  }
}

// Calls itself for submenus and stores each leaf's action under its command. Separators and
// submenu titles get no entry in actions_.
void MainWindow::AddEntries(QMenu* menu, const std::vector<MenuEntry>& entries) {
  for (const MenuEntry& e : entries) {
    if (e.separator) {
      menu->addSeparator();
    } else if (!e.children.empty()) {
      AddEntries(menu->addMenu(Marked(e)), e.children);
    } else {
      QAction* action = menu->addAction(Marked(e));
      if (!e.shortcut.empty()) action->setShortcut(QKeySequence(ToQString(e.shortcut)));
      // The lambda runs long after this loop has ended, so it holds its own copy of the command
      // rather than a reference to e.
      const MenuCommand command = e.command;
      connect(action, &QAction::triggered, this, [this, command] { Forward(command); });
      actions_[static_cast<std::size_t>(command)] = action;
    }
  }
  // Only the Preferences choices carry check marks.
  for (int i = 1; i <= 4; ++i)
    if (ActionFor(ZoomItem(i))) ActionFor(ZoomItem(i))->setCheckable(true);
  // These loops run at the end of each call, nested ones included. An action whose menu has not
  // been built yet is still null and is passed over; a later call reaches it. One loop serves
  // three groups of different size: six borders choices, four speeds and two sound choices.
  for (int i = 1; i <= 6; ++i) {
    if (i <= 4 && ActionFor(SpeedItem(i))) ActionFor(SpeedItem(i))->setCheckable(true);
    if (ActionFor(BordersItem(i))) ActionFor(BordersItem(i))->setCheckable(true);
    if (i <= 2 && ActionFor(SoundItem(i))) ActionFor(SoundItem(i))->setCheckable(true);
  }
}

// Creates the widgets as children of the client area, which owns them. The two frames must exist
// before panels_.Build(), and the buttons and number box before ConnectSideControls(), because
// both look them up through WidgetFor(). Sync() uses the entries of controls_ without a null
// check, so a new ControlId needs a widget here.
void MainWindow::BuildControls() {
  auto* client = new ClientArea(this, game_);
  setCentralWidget(client);
  auto set = [this](ControlId id, QWidget* w) { controls_[static_cast<std::size_t>(id)] = w; };
  set(ControlId::MapArea, new MapView(client, game_));
  for (ControlId id : {ControlId::PassTurnBut, ControlId::ResignBut, ControlId::TroopMoveUp,
                       ControlId::TroopMoveDn, ControlId::CancelBut})
    set(id, new QPushButton(client));
  set(ControlId::PlyrFrame, new QGroupBox(client));
  set(ControlId::CntryFrame, new QGroupBox(client));
  set(ControlId::TroopMoveLbl, new QLabel(client));
  set(ControlId::TroopMoveNum, new QLineEdit(client));
  // Counts 1 to 4 in step with the ids below, matching the quarters that ConnectSideControls()
  // passes to TroopMoveFraction().
  int quarters = 1;
  for (ControlId id : {ControlId::TroopMoveQtr, ControlId::TroopMoveHlf, ControlId::TroopMove3Qt,
                       ControlId::TroopMoveAll}) {
    auto* b = new QToolButton(client);
    b->setIcon(FractionIcon(quarters++));
    b->setIconSize(QSize(13, 13));
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    set(id, b);
  }
  for (ControlId id : {ControlId::Commentary, ControlId::Oopsie}) {
    auto* label = new QLabel(client);
    // Without this the Window colour that Sync() puts in the label's palette would not be painted.
    // Plain text keeps Qt from reading the model's text as markup.
    label->setAutoFillBackground(true);
    label->setTextFormat(Qt::PlainText);
    set(id, label);
  }
  panels_.Build(static_cast<QGroupBox*>(WidgetFor(ControlId::PlyrFrame)),
                static_cast<QGroupBox*>(WidgetFor(ControlId::CntryFrame)));
  panels_.WatchClicks(this);
  WidgetFor(ControlId::MapArea)->installEventFilter(this);
  client->installEventFilter(this);
  // The number box is in this list too, so the Left and Right keys pressed in it move the map's
  // highlight, not the text cursor.
  for (ControlId id : {ControlId::PassTurnBut, ControlId::ResignBut, ControlId::TroopMoveNum,
                       ControlId::TroopMoveUp, ControlId::TroopMoveDn, ControlId::TroopMoveQtr,
                       ControlId::TroopMoveHlf, ControlId::TroopMove3Qt, ControlId::TroopMoveAll,
                       ControlId::CancelBut})
    WidgetFor(id)->installEventFilter(this);
  ConnectSideControls();
}

// The handler runs to its end before Sync(), so handlers may change the model freely without
// touching a widget. It is called at once, which is why eventFilter() can pass lambdas that
// capture locals by reference.
template <typename F>
void MainWindow::Act(F&& handler) {
  handler();
  Sync();
}

void MainWindow::ConnectSideControls() {
  auto onClick = [this](ControlId id, auto handler) {
    // QAbstractButton is the common base of the push buttons and the fraction tool buttons, so the
    // cast holds for the ids used below.
    auto* button = static_cast<QAbstractButton*>(WidgetFor(id));
    connect(button, &QAbstractButton::clicked, this, [this, handler] { Act(handler); });
  };
  onClick(ControlId::PassTurnBut, [this] { PassTurn(game_); });
  onClick(ControlId::ResignBut, [this] { ResignPressed(game_); });
  onClick(ControlId::CancelBut, [this] { CancelMove(game_); });
  onClick(ControlId::TroopMoveUp, [this] { TroopMoveUp(game_); });
  onClick(ControlId::TroopMoveDn, [this] { TroopMoveDown(game_); });
  onClick(ControlId::TroopMoveQtr, [this] { TroopMoveFraction(game_, 1); });
  onClick(ControlId::TroopMoveHlf, [this] { TroopMoveFraction(game_, 2); });
  onClick(ControlId::TroopMove3Qt, [this] { TroopMoveFraction(game_, 3); });
  onClick(ControlId::TroopMoveAll, [this] { TroopMoveFraction(game_, 4); });
  auto* box = static_cast<QLineEdit*>(WidgetFor(ControlId::TroopMoveNum));
  // textEdited reports the player's typing but not setText(), so the text Sync() writes into the
  // box does not come back here as a change.
  connect(box, &QLineEdit::textEdited, this, [this](const QString& text) {
    Act([this, text] { TroopMoveNumChanged(game_, FromQString(text)); });
  });
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // The keys of keyboard play reach the map whichever side control has the focus; the number
  // box keeps its digits.
  if (event->type() == QEvent::KeyPress && watched != this &&
      PlayKey(static_cast<QKeyEvent*>(event)))
    return true;
  if (event->type() != QEvent::MouseButtonPress) return QMainWindow::eventFilter(watched, event);
  const auto* mouse = static_cast<QMouseEvent*>(event);
  // Slot 0 means the widget is not a player's name. A press on a name is consumed even when
  // another button was used, so it does not travel on to the parent widgets and count as a press
  // on the client area.
  if (const int slot = panels_.SlotOfName(watched); slot != 0) {
    if (mouse->button() == Qt::LeftButton) Act([this, slot] { ClickPlayerName(game_, slot); });
    return true;
  }
  if (panels_.IsCountryName(watched)) {
    if (mouse->button() == Qt::LeftButton) Act([this] { ClickCountryName(game_); });
    return true;
  }
  QWidget* map = WidgetFor(ControlId::MapArea);
  if (watched == map) {
    // A click goes back to the picture pixel drawn under it, by the rule the drawing uses,
    // then to the client area the picture starts in.
    auto* view = static_cast<MapView*>(map);
    const PixelScale scale = view->Scale();
    const int ratio = view->DeviceRatio();
    auto toPicture = [&](double logical) {
      // Window units become whole screen pixels: at a ratio of 2, 10.3 gives 20.6 and so pixel 20.
      // Positions left of or above the map are held at 0. The 0.5 added below aims at the middle
      // of the picture pixel, away from its edges.
      const int screen = std::max(0, static_cast<int>(std::floor(logical * ratio)));
      return scale.ToPicture(screen) + 0.5;
    };
    const double x = toPicture(mouse->position().x()), y = toPicture(mouse->position().y());
    const ControlState& area = game_.window.Control(ControlId::MapArea);
    Act([&] { MapMouseDown(game_, ButtonOf(mouse->button()), area.x + x, area.y + y); });
    return true;
  }
  if (watched == centralWidget()) {
    const QPointF p = mouse->position();
    Act([&] {
      // Outside the map there is no picture to match, so the window scale alone takes the position
      // back to model units.
      MapMouseDown(game_, ButtonOf(mouse->button()), scale_.Back(p.x()), scale_.Back(p.y()));
    });
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::Forward(MenuCommand command) {
  // Exit writes the settings itself; the close that follows must not write them again.
  if (command == MenuCommand::Exit) closing_ = true;
  OnMenuCommand(game_, command);
  // The range test relies on the zoom commands standing together in MenuCommand, from Zoom100 to
  // ZoomFit. It comes after OnMenuCommand so that the value stored is the zoom the model then
  // holds.
  if (zoomSettings_ && command >= MenuCommand::Zoom100 && command <= MenuCommand::ZoomFit)
    zoomSettings_->setValue(kZoomKey, QString::fromStdString(ZoomSettingValue(game_.window.zoom)));
  Sync();
}

// The settings object is borrowed and must stay alive as long as menu commands can arrive. Null
// turns saving off and leaves the zoom as it is. With no stored value, ZoomFromSetting() is given
// an empty string.
void MainWindow::RememberZoomIn(QSettings* settings) {
  zoomSettings_ = settings;
  if (!settings) return;
  ChooseZoom(game_, ZoomFromSetting(settings->value(kZoomKey).toString().toStdString()));
  Sync();
}

void MainWindow::Sync() {
  const MainWindowModel& m = game_.window;
  setWindowTitle(ToQString(m.caption));

  for (std::size_t i = 0; i < kNumMenuCommands; ++i) {
    QAction* a = actions_[i];
    // A command that has no menu item left its slot null.
    if (!a) continue;
    a->setEnabled(m.menu[i].enabled);
    if (a->isCheckable()) a->setChecked(m.menu[i].checked);
  }

  // Must come before scale_ is copied, or everything below would be laid out at the previous zoom.
  ApplyZoom();
  const WindowScale z = scale_;
  if (m.width > 0 && m.height > 0) {
    // The model gives the client area at 100 %; the menu bar keeps its own height above it.
    const QSize inner(z.Of(m.clientWidth), z.Of(m.clientHeight) + menuBar()->sizeHint().height());
    if (size() != inner) setFixedSize(inner);
    // The window goes where the game puts it (centred on a new size) or stays centred on that
    // place when the zoom changes; otherwise it stays where the player moved it.
    if (m.placements != placementsSeen_ || z.halfSteps != placedAtZoom_) {
      // Half of the growth goes to each side. If a width of 640 is drawn as 960, grownW is 320 and
      // a left of 400 becomes 240. Results below 0 are held at 0, and a top of 0 stays at the
      // screen's edge.
      const int grownW = z.Of(m.width) - m.width, grownH = z.Of(m.height) - m.height;
      move(std::max(0, m.left - grownW / 2), m.top == 0 ? 0 : std::max(0, m.top - grownH / 2));
      // Both values are remembered so that later calls leave the window where it is. The initial
      // UINT64_MAX differs from an ordinary count, so the first call with a sized model places the
      // window.
      placementsSeen_ = m.placements;
      placedAtZoom_ = z.halfSteps;
    }
  }

  for (std::size_t i = 0; i < kNumControls; ++i) {
    QWidget* w = controls_[i];
    const ControlState& c = m.controls[i];
    w->setGeometry(z.Of(c.x), z.Of(c.y), z.Of(c.width), z.Of(c.height));
    w->setVisible(c.visible);
    w->setEnabled(c.enabled);
    const QString text = ToQString(c.text);
    // The order of these tests matters: a QToolButton is also a QAbstractButton, so it has to be
    // caught first or it would be given a caption instead of a tip. The map view matches none of
    // them and takes just its geometry, visibility and enabled state.
    if (auto* label = qobject_cast<QLabel*>(w)) {
      if (label->text() != text) label->setText(text);
      // The long instructions of the commentary line fit the narrow map of 640 x 480.
      FitLabelText(label, z.Of(kWindowFontPixels), z.Of(kSmallestFontPixels));
      QPalette pal = label->palette();
      pal.setColor(QPalette::Window, ToQColor(c.back));
      pal.setColor(QPalette::WindowText, ToQColor(c.fore));
      label->setPalette(pal);
    } else if (auto* tool = qobject_cast<QToolButton*>(w)) {
      // The fraction buttons show their pictures; the text is their tip.
      tool->setToolTip(text);
      tool->setIconSize(QSize(z.Of(13), z.Of(13)));
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      button->setText(Marked(c.text, c.accessIndex));
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      // Writing the same text again would move the cursor to the end and drop the selection while
      // the player is typing.
      if (edit->text() != text) edit->setText(text);
    } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
      frame->setTitle(text);
    }
  }
  panels_.Sync(m.players, m.country, z);
  auto* box = static_cast<QLineEdit*>(WidgetFor(ControlId::TroopMoveNum));
  // The model's value is compared with the last one seen, so a request is carried out once: going
  // from 3 to 4 takes the focus, and further calls at 4 leave it alone. A request that finds the
  // box hidden is used up as well. This follows the loop above, so the box already has its new
  // visibility and text when it is selected.
  if (m.numberBoxFocus != focusSeen_) {
    focusSeen_ = m.numberBoxFocus;
    if (box->isVisible()) {
      box->setFocus(Qt::OtherFocusReason);
      box->selectAll();
    }
  }
  QPalette pal = centralWidget()->palette();
  pal.setColor(QPalette::Window, ToQColor(kWindowBackground));
  centralWidget()->setPalette(pal);
  centralWidget()->setAutoFillBackground(true);
  // The player-kind icons are painted on the client area itself.
  centralWidget()->update();
}

// Works out the zoom from the model's choice, the window's unscaled size and the free area of the
// screen it is on. Sync() calls this each time, so a changed size or screen is taken into account
// then. With no screen known, the window's own size stands in for the free area.
void MainWindow::ApplyZoom() {
  const MainWindowModel& m = game_.window;
  const QScreen* on = screen();
  const QRect free = on ? on->availableGeometry() : QRect(0, 0, m.width, m.height);
  WindowScale z;
  z.halfSteps = ZoomHalfSteps(m.zoom, m.width, m.height, free.width(), free.height());
  // An unchanged zoom ends here, which spares resetting the fonts and tells the handler of real
  // changes alone.
  if (z.halfSteps == scale_.halfSteps) return;
  if (zoomChanged_) zoomChanged_(z.halfSteps);
  scale_ = z;
  QFont f = font();
  f.setPixelSize(z.Of(kWindowFontPixels));
  setFont(f);
  // The map and the client area paint for themselves and hold their own copy of the zoom, so both
  // must be told whenever scale_ changes.
  static_cast<MapView*>(WidgetFor(ControlId::MapArea))->SetZoom(z.halfSteps);
  static_cast<ClientArea*>(centralWidget())->SetZoom(z.halfSteps);
}

// Called from eventFilter() when a child has the focus and from keyPressEvent() otherwise. False
// means nothing was done and the caller should go on with the key.
bool MainWindow::PlayKey(const QKeyEvent* event) {
  const bool shift = event->modifiers() & Qt::ShiftModifier;
  switch (event->key()) {
    case Qt::Key_Left: MoveHighlight(game_, Heading::Left); break;
    case Qt::Key_Right: MoveHighlight(game_, Heading::Right); break;
    case Qt::Key_Up: MoveHighlight(game_, Heading::Up); break;
    case Qt::Key_Down: MoveHighlight(game_, Heading::Down); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      ActOnHighlight(game_, shift ? MouseButton::Right : MouseButton::Left);
      break;
    case Qt::Key_Menu: ActOnHighlight(game_, MouseButton::Right); break;
    default: return false;
  }
  Sync();
  // The highlight is painted over the frame by the map view, so moving it needs a repaint even if
  // the frame is unchanged.
  WidgetFor(ControlId::MapArea)->update();
  return true;
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  const bool shift = event->modifiers() & Qt::ShiftModifier;
  if (PlayKey(event)) return;
  if (event->key() == Qt::Key_Escape) {
    // Set before the handler runs, so that a close during or after it does not call
    // OnCloseWindow() as well.
    closing_ = true;
    OnKey(game_, Key::Escape);
  } else if (shift && event->key() == Qt::Key_D) {
    OnKey(game_, Key::ShiftD);
  } else if (shift && event->key() == Qt::Key_N) {
    OnKey(game_, Key::ShiftN);
  } else {
    QMainWindow::keyPressEvent(event);
    return;
  }
  Sync();
}

// OnCloseWindow() runs at most once, and not at all if Exit or Escape came first. The flag is
// raised before the call so that a close made from inside it cannot start it again. The event is
// accepted in either case.
void MainWindow::closeEvent(QCloseEvent* event) {
  if (!closing_) {
    closing_ = true;
    OnCloseWindow(game_);
  }
  event->accept();
}

}  // namespace tumbra
