#pragma once

#include "services/desktop_services.h"

namespace glyphwell {

// The desktop as Qt offers it: modal boxes and dialogs, the system clipboard, the tray.
class QtDesktopServices : public DesktopServices {
 public:
  bool UnlockClipboard() override;
  bool OpenClipboard() override;
  void PutClipboardText(const QString& text) override;
  bool CloseClipboard() override;
  void Open(const QString& target) override;
  QString AskSaveFile(QWidget* parent, const QString& proposedPath, const QString& filter) override;
  std::optional<QFont> AskFont(const QFont& preset, QWidget* parent) override;
  bool TrayAvailable() override;

 protected:
  MessageAnswer ShowMessageBox(const MessageRecord& message, QWidget* parent) override;
};

}  // namespace glyphwell
