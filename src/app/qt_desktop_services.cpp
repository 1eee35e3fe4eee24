#include "app/qt_desktop_services.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QSystemTrayIcon>

#include "services/desktop.h"

namespace glyphwell {

namespace {

// Only a family and a size are taken from the chooser, so it offers nothing else: no writing
// system to filter the families by, no underline or strikeout, and no style picked in advance.
void PareDownChooser(QFontDialog& dialog) {
  if (auto* writingSystem = dialog.findChild<QComboBox*>()) {
    writingSystem->hide();
    for (auto* label : dialog.findChildren<QLabel*>()) {
      if (label->buddy() == writingSystem) label->hide();
    }
  }
  for (auto* effects : dialog.findChildren<QGroupBox*>()) {
    if (effects->findChild<QCheckBox*>()) effects->hide();
  }
  // The sample asks for no height of its own; without the rows left out it would be a sliver.
  if (auto* sample = dialog.findChild<QLineEdit*>(QStringLiteral("qt_fontDialog_sampleEdit"))) {
    sample->setMinimumHeight(4 * sample->fontMetrics().height());
  }
  // The family, style and size lists, made in that order; the box above each list shows its choice.
  const QList<QListView*> lists = dialog.findChildren<QListView*>(Qt::FindDirectChildrenOnly);
  if (lists.size() != 3) return;
  QListView* styles = lists[1];
  styles->selectionModel()->clear();
  for (auto* shown : dialog.findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
    if (shown->focusProxy() == styles) shown->clear();
  }
}

}  // namespace

namespace {

QMessageBox::Icon ToQt(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

MessageAnswer QtDesktopServices::ShowMessageBox(const MessageRecord& message, QWidget* parent) {
  QMessageBox box(ToQt(message.icon), message.title, message.text,
                  message.buttons == MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                  parent);
  const int pressed = box.exec();
  if (message.buttons == MessageButtons::Ok) return MessageAnswer::Ok;
  return pressed == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

// Qt hands the text over in one call; only a missing clipboard can stop it.
bool QtDesktopServices::UnlockClipboard() { return true; }
bool QtDesktopServices::OpenClipboard() { return QGuiApplication::clipboard() != nullptr; }
void QtDesktopServices::PutClipboardText(const QString& text) {
  QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}
bool QtDesktopServices::CloseClipboard() { return true; }

void QtDesktopServices::Open(const QString& target) { ShellOpen(target); }

// Qt's own file dialog rather than the desktop's, so that it answers the keyboard the same everywhere.
QString QtDesktopServices::AskSaveFile(QWidget* parent, const QString& proposedPath, const QString& filter) {
  QFileDialog dialog(parent, QObject::tr("Save As"));
  dialog.setObjectName("cDialog");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(filter);
  const QFileInfo proposed(proposedPath);
  dialog.setDirectory(proposed.absolutePath());
  dialog.selectFile(proposed.fileName());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

std::optional<QFont> QtDesktopServices::AskFont(const QFont& preset, QWidget* parent) {
  // Qt's own chooser, whose parts can be left out; a desktop's chooser offers what it likes.
  QFontDialog dialog(parent);
  dialog.setOption(QFontDialog::DontUseNativeDialog);
  dialog.setWindowTitle(QObject::tr("Select Tables Font"));
  dialog.setCurrentFont(preset);
  PareDownChooser(dialog);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.selectedFont();
}

bool QtDesktopServices::TrayAvailable() { return QSystemTrayIcon::isSystemTrayAvailable(); }

}  // namespace glyphwell
