#pragma once

#include <QFont>
#include <QStringList>

#include <optional>
#include <stdexcept>
#include <vector>

#include "app/qt_desktop_services.h"

namespace glyphwell {

// The desktop as a test sets it up. Message boxes are recorded and answered, Ok to an Ok box and
// `answer` to a question; the save and font dialogs give the answers set here and record what
// they were offered; what would be opened is recorded; there is no tray unless the test says so.
// The clipboard is Qt's own, but any one step of a copy can be made to fail.
class FakeServices : public QtDesktopServices {
 public:
  enum class ClipboardFault { None, Unlock, Open, Close, Other };

  std::vector<MessageRecord> messages;
  MessageAnswer answer = MessageAnswer::No;
  QString saveAnswer;  // empty: the save dialog was cancelled
  QStringList proposedPaths, filters;
  std::optional<QFont> fontAnswer;  // nothing: the font dialog was cancelled
  QFont fontPreset;  // what the font dialog last started from
  bool realFontDialog = false;  // show the program's own font dialog instead of answering
  QStringList opened;
  bool trayAvailable = false;
  ClipboardFault clipboardFault = ClipboardFault::None;

  bool UnlockClipboard() override { return clipboardFault != ClipboardFault::Unlock; }
  bool OpenClipboard() override {
    return clipboardFault != ClipboardFault::Open && QtDesktopServices::OpenClipboard();
  }
  void PutClipboardText(const QString& text) override {
    if (clipboardFault == ClipboardFault::Other) throw std::runtime_error("clipboard gone");
    QtDesktopServices::PutClipboardText(text);
  }
  bool CloseClipboard() override { return clipboardFault != ClipboardFault::Close; }
  void Open(const QString& target) override { opened << target; }
  QString AskSaveFile(QWidget*, const QString& proposedPath, const QString& filter) override {
    proposedPaths << proposedPath;
    filters << filter;
    return saveAnswer;
  }
  std::optional<QFont> AskFont(const QFont& preset, QWidget* parent) override {
    fontPreset = preset;
    if (realFontDialog) return QtDesktopServices::AskFont(preset, parent);
    return fontAnswer;
  }
  bool TrayAvailable() override { return trayAvailable; }

 protected:
  MessageAnswer ShowMessageBox(const MessageRecord& message, QWidget*) override {
    messages.push_back(message);
    return message.buttons == MessageButtons::Ok ? MessageAnswer::Ok : answer;
  }
};

}  // namespace glyphwell
