/*
 * Converts a Windows-1252 text to Unicode and hands it to the shared clipboard setter.
 */
#include "lookup/clipboard.h"

#include "tables/ansi_qt.h"

namespace glyphwell {

bool SetClipboardText(DesktopServices& services, std::string_view ansiText) {
  if (ansiText.empty()) return false;
  return SetClipboardUnicodeText(services, FromAnsi(ansiText));
}

}  // namespace glyphwell
