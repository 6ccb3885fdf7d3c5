#include "platform/qt_platform.h"

#include <QApplication>
#include <QAudioDevice>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QMediaDevices>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>
#include <QSoundEffect>
#include <QTextBrowser>
#include <QThread>
#include <QUrl>
#include <QVBoxLayout>

#include "base/program_info.h"
#include "platform/qt_file_filter.h"
#include "platform/qt_text_codec.h"

namespace tumbra {

QtPlatform::QtPlatform() {
  clock_.start();
  for (std::size_t i = 0; i < timers_.size(); ++i) {
    QObject::connect(&timers_[i], &QTimer::timeout, [this, i] {
      if (timerHandler_) timerHandler_(static_cast<TimerId>(i));
    });
  }
}

QtPlatform::~QtPlatform() {
  for (auto& w : windows_) delete w.data();
}

void QtPlatform::DoEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  if (byHand_ && whileEventsRun_) whileEventsRun_();
}

void QtPlatform::DriveTimersByHand(std::function<void()> whileEventsRun) {
  for (std::size_t i = 0; i < timers_.size(); ++i) {
    running_[i] = timers_[i].isActive();
    timers_[i].stop();
  }
  byHand_ = true;
  whileEventsRun_ = std::move(whileEventsRun);
}

void QtPlatform::Sleep(int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }

std::string QtPlatform::ShortDateTime() {
  const QLocale locale = QLocale::system();
  const QDateTime now = QDateTime::currentDateTime();
  QString text = locale.toString(now.date(), QLocale::ShortFormat) + " " +
                 locale.toString(now.time(), QLocale::LongFormat);
  return FromQString(text.trimmed());
}

void QtPlatform::SetTimer(TimerId id, int intervalMs, bool enabled) {
  QTimer& t = timers_[static_cast<std::size_t>(id)];
  t.setInterval(intervalMs);
  if (byHand_) {
    running_[static_cast<std::size_t>(id)] = enabled;
    return;
  }
  if (enabled && !t.isActive()) t.start();
  if (!enabled) t.stop();
}

MessageResult QtPlatform::ShowMessage(const std::string& text, const std::string& title,
                                      MessageButtons buttons, MessageIcon icon) {
  QMessageBox box(window_);
  // The program's texts break lines with CR LF, as its files do; the box wants a plain break.
  box.setText(ToQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  box.setWindowTitle(ToQString(title));
  switch (icon) {
    case MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
  }
  switch (buttons) {
    case MessageButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MessageButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MessageButtons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
  }
  switch (box.exec()) {
    case QMessageBox::Yes: return MessageResult::Yes;
    case QMessageBox::No: return MessageResult::No;
    case QMessageBox::Cancel: return MessageResult::Cancel;
    default: return buttons == MessageButtons::Ok ? MessageResult::Ok : MessageResult::Cancel;
  }
}

std::optional<std::string> QtPlatform::OpenFileDialog(const FileDialogRequest& request) {
  // Paths are the file system's own bytes; titles and filters are the program's text.
  QFileDialog dialog(window_, ToQString(request.title), QFile::decodeName(request.folder.c_str()),
                     ToQString(QtFileFilter(request.filter)));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return QFile::encodeName(dialog.selectedFiles().front()).toStdString();
}

std::optional<std::string> QtPlatform::SaveFileDialog(const FileDialogRequest& request) {
  QFileDialog dialog(window_, ToQString(request.title),
                     QFile::decodeName(request.folder.c_str()),
                     ToQString(QtFileFilter(request.filter)));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // A name typed without its extension gets the one of the file kind: "Island" saves
  // "Island.map". Qt's dialog asks before it overwrites a file that is there.
  dialog.setDefaultSuffix(ToQString(DefaultSuffix(request.filter)));
  dialog.selectFile(QFile::decodeName(request.defaultName.c_str()));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return QFile::encodeName(dialog.selectedFiles().front()).toStdString();
}

ScreenSize QtPlatform::GetScreenSize() {
  const QScreen* screen = window_ ? window_->screen() : QGuiApplication::primaryScreen();
  if (!screen) return {1024, 768};
  const QRect r = screen->geometry();
  return {r.width(), r.height()};
}

ScreenSize QtPlatform::GetFreeArea() {
  const QScreen* screen = window_ ? window_->screen() : QGuiApplication::primaryScreen();
  if (!screen) return {1024, 768};
  const QRect r = screen->availableGeometry();
  return {r.width(), r.height()};
}

FrameExtents QtPlatform::GetFrameExtents() {
  FrameExtents f;
  if (!window_) return f;
  int menu = window_->menuBar() ? window_->menuBar()->sizeHint().height() : 0;
  if (zoomHalfSteps_ != 2 && menuAt100_ >= 0) menu = menuAt100_;
  int frameW = 0, frameH = 0, frameTop = 0;
  if (window_->isVisible()) {
    const QRect outer = window_->frameGeometry();
    const QRect inner = window_->geometry();
    frameW = outer.width() - inner.width();
    frameH = outer.height() - inner.height();
    frameTop = inner.top() - outer.top();
  }
  f.width = frameW;
  f.height = frameH + menu;
  f.top = frameTop + menu;
  return f;
}

void QtPlatform::SetWindowZoom(int halfSteps) {
  if (zoomHalfSteps_ == 2 && window_ && window_->menuBar())
    menuAt100_ = window_->menuBar()->sizeHint().height();
  zoomHalfSteps_ = halfSteps;
}

bool QtPlatform::AcquireSingleInstance(const std::string& programFolder) {
  instanceLock_ = std::make_unique<QLockFile>(QDir(QString::fromStdString(programFolder))
                                                  .filePath(QStringLiteral("Tumbra.lock")));
  instanceLock_->setStaleLockTime(0);
  if (instanceLock_->tryLock(0)) return true;
  // Only a lock that another copy holds stops this one. A lock file that cannot be made at all
  // (a folder that cannot be written) says nothing about other copies: start, and let the
  // settings file report what it cannot write.
  if (instanceLock_->error() == QLockFile::LockFailedError) return false;
  instanceLock_.reset();
  return true;
}

namespace {

QWidget* MakeAboutBox(QWidget* parent) {
  auto* box = new QDialog(parent);
  box->setWindowTitle(QStringLiteral("About Tumbra..."));
  auto* layout = new QVBoxLayout(box);
  layout->addWidget(new QLabel(QString::fromUtf8(kProgramCredit), box));
  layout->addWidget(new QLabel(QString(), box));
  layout->addWidget(new QLabel(
      QString::fromUtf8(kWebAddress) + "\n" + QString::fromUtf8(kSupportEmail), box));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, box);
  QObject::connect(buttons, &QDialogButtonBox::accepted, box, &QDialog::accept);
  layout->addWidget(buttons);
  return box;
}

}  // namespace

void QtPlatform::ShowWindow(WindowId id, bool modal) {
  auto& slot = windows_[static_cast<std::size_t>(id)];
  if (slot && ReadsTheGameOnLoad(id)) {
    // The open copy shows the game as it was; it goes, and a fresh one reads the game now.
    QWidget* stale = slot;
    slot = nullptr;
    stale->close();
  }
  if (!slot) {
    // One copy of each window: made when first shown, forgotten when it closes.
    if (windowFactory_) slot = windowFactory_(id, window_);
    if (!slot && id == WindowId::About) slot = MakeAboutBox(window_);
    // The other windows arrive with the code that fills them; until then they stay closed.
    if (!slot) return;
    slot->setAttribute(Qt::WA_DeleteOnClose);
  }
  if (auto* dialog = qobject_cast<QDialog*>(slot.data()); dialog && modal) {
    dialog->exec();
    return;
  }
  slot->show();
  slot->raise();
}

void QtPlatform::CloseWindow(WindowId id) {
  auto& slot = windows_[static_cast<std::size_t>(id)];
  if (slot) slot->close();
}

bool QtPlatform::IsWindowOpen(WindowId id) {
  const auto& slot = windows_[static_cast<std::size_t>(id)];
  return slot && slot->isVisible();
}

void QtPlatform::PlaySound(const std::string& path) {
  // Sound is a nicety: without an audio output or without the file we stay quiet, and say
  // nothing either, since a sound plays at almost every move.
  if (noAudio_) return;
  if (!sound_) {
    if (QMediaDevices::audioOutputs().isEmpty()) {
      noAudio_ = true;
      return;
    }
    sound_ = std::make_unique<QSoundEffect>();
  }
  const QString file = QString::fromStdString(path);
  if (!QFileInfo::exists(file)) return;
  sound_->stop();
  sound_->setSource(QUrl::fromLocalFile(file));
  sound_->play();
}

void QtPlatform::ShowHelp(const std::string& path) {
  // The help file is HTML shown in our own viewer; nothing is handed to a shell. One viewer:
  // asked again while it is open, it comes to the front on the file asked for.
  const QUrl source = QUrl::fromLocalFile(QString::fromStdString(path));
  if (!helpViewer_) {
    auto* viewer = new QTextBrowser();
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->setWindowTitle(QStringLiteral("Tumbra Help"));
    viewer->setOpenExternalLinks(false);
    viewer->resize(640, 560);
    // Escape closes the viewer, as it closes every other window of the game but the main one.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), viewer);
    QObject::connect(escape, &QShortcut::activated, viewer, &QWidget::close);
    helpViewer_ = viewer;
  }
  if (helpViewer_->source() != source) helpViewer_->setSource(source, QTextDocument::HtmlResource);
  if (helpViewer_->isMinimized()) helpViewer_->showNormal();
  helpViewer_->show();
  helpViewer_->raise();
  helpViewer_->activateWindow();
}

void QtPlatform::RefreshWindow() {
  if (refreshHandler_) refreshHandler_();
}

void QtPlatform::PaintMap() {
  if (paintMapHandler_) paintMapHandler_();
}

void QtPlatform::RestoreWindow() {
  if (!window_) return;
  if (window_->isMinimized()) window_->showNormal();
  window_->activateWindow();
}

void QtPlatform::Quit() {
  quitRequested_ = true;
  for (auto& t : timers_) t.stop();
  running_.fill(false);
  QCoreApplication::quit();
}

}  // namespace tumbra
