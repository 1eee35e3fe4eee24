#pragma once

#include <string_view>

class QString;

namespace glyphwell {

class DesktopServices;

// The one way a text reaches the clipboard. The text is Windows-1252; an empty text changes nothing.
// Failures are reported to the user here and never handed back.
void SetClipboardText(DesktopServices& services, std::string_view ansiText);
// The same for any text, beyond what Windows-1252 holds (a character's UTF-8 form, an emoji).
void SetClipboardUnicodeText(DesktopServices& services, const QString& text);

}  // namespace glyphwell
