#pragma once

#include <string_view>

namespace glyphwell {

class DesktopServices;

// The one way a text reaches the clipboard. The text is Windows-1252; an empty text changes nothing.
// Failures are reported to the user here and never handed back.
void SetClipboardText(DesktopServices& services, std::string_view ansiText);

}  // namespace glyphwell
