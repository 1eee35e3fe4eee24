#include "app/qt_desktop_services.h"

#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSystemTrayIcon>

#include "app/desktop.h"

namespace glyphwell {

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
  bool chosen = false;
  const QFont font = QFontDialog::getFont(&chosen, preset, parent, QObject::tr("Select Tables Font"));
  if (!chosen) return std::nullopt;
  return font;
}

bool QtDesktopServices::TrayAvailable() { return QSystemTrayIcon::isSystemTrayAvailable(); }

}  // namespace glyphwell
