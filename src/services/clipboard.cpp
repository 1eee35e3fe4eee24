#include "services/clipboard.h"

#include <QString>

#include <exception>

#include "services/desktop_services.h"

namespace glyphwell {

void SetClipboardUnicodeText(DesktopServices& services, const QString& text) {
  if (text.isEmpty()) return;
  try {
    if (!services.UnlockClipboard()) {
      services.ShowMessage(QStringLiteral("Could not unlock memory location. Copy aborted."));
    } else {
      if (!services.OpenClipboard()) {
        services.ShowMessage(QStringLiteral("Could not open the Clipboard. Copy aborted."));
        return;
      }
      services.PutClipboardText(text);
    }
    if (!services.CloseClipboard()) services.ShowMessage(QStringLiteral("Could not close Clipboard."));
  } catch (const std::exception&) {
    services.ShowMessage(QStringLiteral("An error has occured while copying data to clipboard."));
  }
}

}  // namespace glyphwell
