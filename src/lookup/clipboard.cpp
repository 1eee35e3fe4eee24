#include "lookup/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include <exception>

#include "app/messages.h"
#include "tables/ansi_qt.h"

namespace glyphwell {

namespace {

ClipboardSeam& Seam() {
  static ClipboardSeam seam;
  return seam;
}

bool Step(const std::function<bool()>& step) { return !step || step(); }

}  // namespace

void SetClipboardSeam(ClipboardSeam seam) { Seam() = std::move(seam); }

void SetClipboardText(std::string_view ansiText) {
  if (ansiText.empty()) return;
  const ClipboardSeam& seam = Seam();
  try {
    const QString text = FromAnsi(ansiText);
    if (!Step(seam.unlock)) {
      ShowMessage(QStringLiteral("Could not unlock memory location. Copy aborted."));
    } else {
      QClipboard* clipboard = QGuiApplication::clipboard();
      if (!clipboard || !Step(seam.open)) {
        ShowMessage(QStringLiteral("Could not open the Clipboard. Copy aborted."));
        return;
      }
      if (seam.setText) seam.setText(text);
      else clipboard->setText(text, QClipboard::Clipboard);
    }
    if (!Step(seam.close)) ShowMessage(QStringLiteral("Could not close Clipboard."));
  } catch (const std::exception&) {
    ShowMessage(QStringLiteral("An error has occured while copying data to clipboard."));
  }
}

}  // namespace glyphwell
