#include "app/desktop.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QFileInfo>
#include <QUrl>
#include <QWidget>
#include <QWindow>

#include <fontconfig/fontconfig.h>
#include <xcb/xcb.h>

namespace glyphwell {

void SetAlwaysOnTop(QWidget* window, bool onTop) {
  if (!window) return;
  // On the native window the flag changes the band in place; QWidget::setWindowFlag would hide
  // the window and let the window manager place it anew.
  if (QWindow* handle = window->windowHandle()) {
    handle->setFlag(Qt::WindowStaysOnTopHint, onTop);
    // Entering the band brings the window to the front at once, also where no window manager
    // keeps the band (a bare X server would leave it behind a window shown after it).
    if (onTop && handle->isVisible()) handle->raise();
    return;
  }
  window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);  // not shown yet: nothing to keep in place
}

std::jthread ReadFontConfigurationAhead() {
  // The library makes its configuration once and keeps it for the process, whichever thread
  // asks first; a second reader meanwhile only repeats the work.
  return std::jthread([] { FcInit(); });
}

void FlushToDisplay() {
  // Only X11 queues requests on the client side; elsewhere there is nothing to send early.
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (xcb_connection_t* connection = x11 ? x11->connection() : nullptr) xcb_flush(connection);
}

void ShellOpen(const QString& target) {
  const QUrl url = QFileInfo::exists(target) ? QUrl::fromLocalFile(target) : QUrl(target);
  QDesktopServices::openUrl(url);
}

}  // namespace glyphwell
