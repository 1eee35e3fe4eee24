#include "lookup/clipboard.h"

#include "tables/ansi_qt.h"

namespace glyphwell {

void SetClipboardText(DesktopServices& services, std::string_view ansiText) {
  if (ansiText.empty()) return;
  SetClipboardUnicodeText(services, FromAnsi(ansiText));
}

}  // namespace glyphwell
