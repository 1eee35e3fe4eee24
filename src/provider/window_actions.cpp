#include "provider/window_actions.h"

#include <QAbstractNativeEventFilter>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

#include <xcb/xproto.h>

#include "services/clipboard.h"

namespace glyphwell {

namespace {

// On X a program may take the clipboard only with a time no older than that of the clipboard's
// owner, and Qt gives the time of the last event it handled. A copy handed over by the search
// provider comes just after the provider itself took the clipboard, often before the window has
// heard of that: its copy would be refused. A property of the window changed makes the server
// send an event with its present time, which Qt takes as its own; the copy waits for that event,
// a round trip, and is made then.
class AfterFreshServerTime : public QObject, public QAbstractNativeEventFilter {
 public:
  AfterFreshServerTime(QWidget& window, std::function<void()> then)
      : QObject(&window), window_(window.winId()), then_(std::move(then)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
    window.setWindowRole(window.windowRole());
    // Should the event never come, the copy is tried all the same.
    QTimer::singleShot(1000, this, &AfterFreshServerTime::Done);
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) == XCB_PROPERTY_NOTIFY &&
        reinterpret_cast<const xcb_property_notify_event_t*>(event)->window == window_) {
      // Once Qt has handled the event, and so taken its time.
      QTimer::singleShot(0, this, &AfterFreshServerTime::Done);
    }
    return false;
  }

 private:
  void Done() {
    if (done_) return;
    done_ = true;
    QCoreApplication::instance()->removeNativeEventFilter(this);
    then_();
    deleteLater();
  }

  WId window_;
  std::function<void()> then_;
  bool done_ = false;
};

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
      if (QGuiApplication::platformName() == QLatin1String("xcb") && window.windowHandle()) {
        new AfterFreshServerTime(window, [&services, text] { SetClipboardUnicodeText(services, text); });
      } else {
        SetClipboardUnicodeText(services, text);
      }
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
