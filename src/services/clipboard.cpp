/*
 * Copies text through the desktop's four clipboard steps, showing a message for the step that
 * failed and returning true only once the text was put.
 */
#include "services/clipboard.h"

#include <QString>

#include <exception>

#include "services/desktop_services.h"

namespace glyphwell {

bool SetClipboardUnicodeText(DesktopServices& services, const QString& text) {
  if (text.isEmpty()) return false;
  bool put = false;
  try {
    // A failed unlock still closes the clipboard, but a failed open returns without closing.
    if (!services.UnlockClipboard()) {
      services.ShowMessage(QStringLiteral("Could not unlock memory location. Copy aborted."));
    } else {
      if (!services.OpenClipboard()) {
        services.ShowMessage(QStringLiteral("Could not open the Clipboard. Copy aborted."));
        return false;
      }
      services.PutClipboardText(text);
      // Set only after PutClipboardText returns, so a throw leaves the result false.
      put = true;
    }
    if (!services.CloseClipboard()) services.ShowMessage(QStringLiteral("Could not close Clipboard."));
  } catch (const std::exception&) {
    services.ShowMessage(QStringLiteral("An error has occured while copying data to clipboard."));
  }
  return put;
}

}  // namespace glyphwell
