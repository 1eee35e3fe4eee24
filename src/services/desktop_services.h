#pragma once

#include <QFont>
#include <QString>

#include <optional>

class QWidget;

namespace glyphwell {

enum class MessageIcon { None, Information, Question, Warning, Critical };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

struct MessageRecord {
  QString text;
  MessageIcon icon = MessageIcon::None;
  MessageButtons buttons = MessageButtons::Ok;
  QString title;
};

// What the program asks of the desktop. Main hands the real one to AppState; tests hand in their
// own, which answers the modal questions and can make the clipboard fail, so that no state is
// shared between tests.
class DesktopServices {
 public:
  virtual ~DesktopServices() = default;

  // Every message box of the program goes through here. Titles default to the product name.
  MessageAnswer ShowMessage(const QString& text, MessageIcon icon = MessageIcon::None,
                            MessageButtons buttons = MessageButtons::Ok, const QString& title = QString(),
                            QWidget* parent = nullptr);

  // The steps of a copy that can fail on some desktop; SetClipboardUnicodeText says which one did.
  // PutClipboardText may throw to stand for a failure anywhere else.
  virtual bool UnlockClipboard() = 0;  // the text is ready to hand over
  virtual bool OpenClipboard() = 0;
  virtual void PutClipboardText(const QString& text) = 0;
  virtual bool CloseClipboard() = 0;

  // Opens a URL (web address, "mailto:...") or a local file with the desktop's handler; no result.
  virtual void Open(const QString& target) = 0;
  // The path the user chose to save to; empty when cancelled.
  virtual QString AskSaveFile(QWidget* parent, const QString& proposedPath, const QString& filter) = 0;
  // A font chosen starting from `preset`; nothing when cancelled.
  virtual std::optional<QFont> AskFont(const QFont& preset, QWidget* parent) = 0;
  // Whether the desktop shows tray icons at all.
  virtual bool TrayAvailable() = 0;

 protected:
  virtual MessageAnswer ShowMessageBox(const MessageRecord& message, QWidget* parent) = 0;
};

}  // namespace glyphwell
