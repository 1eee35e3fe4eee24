#pragma once

class QString;

namespace glyphwell {

class DesktopServices;

// The one way a text reaches the clipboard, any text at all; an empty text changes nothing.
// Failures are reported to the user here; the result says only whether the text is now on the
// clipboard, so that a caller never reports a copy that did not happen.
bool SetClipboardUnicodeText(DesktopServices& services, const QString& text);

}  // namespace glyphwell
