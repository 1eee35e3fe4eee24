#include "provider/window_actions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

#include "services/clipboard.h"

namespace glyphwell {

namespace {

void Trigger(QWidget& window, const char* action) {
  if (auto* found = window.findChild<QAction*>(QString::fromLatin1(action))) found->trigger();
}

}  // namespace

void ActOnWindowRequest(QWidget& window, DesktopServices& services, const WindowRequest& request) {
  const QString text = QString::fromUtf8(request.text);
  switch (request.kind) {
    case WindowRequest::Kind::ComeForward:
      break;
    case WindowRequest::Kind::Copy:
      SetClipboardUnicodeText(services, text);
      break;
    case WindowRequest::Kind::OpenFind:
      Trigger(window, "mnuFind");
      if (auto* field = window.findChild<QLineEdit*>(QStringLiteral("txtFind")); field && !text.isEmpty()) {
        field->setText(text);
        field->selectAll();
      }
      break;
    case WindowRequest::Kind::InspectClipboard: {
      const QString clipboard = QApplication::clipboard()->text();
      Trigger(window, "mnuInspectText");
      // The inspector is a window of its own, a child of the main window.
      if (auto* edit = window.findChild<QPlainTextEdit*>(QStringLiteral("txtText")); edit && !clipboard.isEmpty()) {
        edit->setPlainText(clipboard);
      }
      break;
    }
  }
}

}  // namespace glyphwell
