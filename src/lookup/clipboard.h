#pragma once

#include <string_view>

#include "services/clipboard.h"  // SetClipboardUnicodeText, for any text

namespace glyphwell {

class DesktopServices;

// A Windows-1252 text to the clipboard; an empty text changes nothing. Failures are reported to the
// user here, as SetClipboardUnicodeText does for any text; the result says whether the text is on
// the clipboard now.
bool SetClipboardText(DesktopServices& services, std::string_view ansiText);

}  // namespace glyphwell
