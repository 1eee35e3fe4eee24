#include "services/desktop.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>
#include <QWidget>
#include <QWindow>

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

void CenterOnScreen(QWidget& window, const QScreen* screen, ScreenArea area) {
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect target = area == ScreenArea::Whole ? screen->geometry() : screen->availableGeometry();
  const QSize outer = window.frameGeometry().size();
  window.move(target.x() + (target.width() - outer.width()) / 2, target.y() + (target.height() - outer.height()) / 2);
}

void ShellOpen(const QString& target) {
  const QUrl url = QFileInfo::exists(target) ? QUrl::fromLocalFile(target) : QUrl(target);
  QDesktopServices::openUrl(url);
}

}  // namespace glyphwell
