#include "lookup/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "tables/ansi_qt.h"

namespace glyphwell {

void SetClipboardText(std::string_view ansiText) {
  if (ansiText.empty()) return;
  QGuiApplication::clipboard()->setText(FromAnsi(ansiText));
}

}  // namespace glyphwell
