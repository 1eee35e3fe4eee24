#pragma once

class QString;

namespace glyphwell {

class DesktopServices;

// The one way a text reaches the clipboard, any text at all; an empty text changes nothing.
// Failures are reported to the user here and never handed back.
void SetClipboardUnicodeText(DesktopServices& services, const QString& text);

}  // namespace glyphwell
