#pragma once

#include <string_view>

#include "services/clipboard.h"  // SetClipboardUnicodeText, for any text

namespace glyphwell {

class DesktopServices;

// A Windows-1252 text to the clipboard; an empty text changes nothing. Failures are reported to the
// user here and never handed back, as SetClipboardUnicodeText does for any text.
void SetClipboardText(DesktopServices& services, std::string_view ansiText);

}  // namespace glyphwell
