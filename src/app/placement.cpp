#include "app/placement.h"

#include <QGuiApplication>
#include <QScreen>

#include "app/main_window.h"
#include "app/twips.h"
#include "settings/settings.h"

namespace glyphwell {

namespace {

const QString kWindowPos = QStringLiteral("WindowPos");

}  // namespace

void RestoreWindowPlacement(MainWindow& window) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect frame = window.frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window.move(frame.topLeft());
}

void SaveWindowPlacement(MainWindow& window) {
  const QString name = window.objectName();
  const bool maximized = window.isMaximized();
  // A maximised window is stored by the place it returns to, not by the screen corner.
  const QPoint place = maximized ? window.normalGeometry().topLeft() : window.frameGeometry().topLeft();
  const AppState& state = window.State();
  WriteSetting(state, kWindowPos, QStringLiteral("X") + name, QString::number(PixelsToTwips(place.x())));
  WriteSetting(state, kWindowPos, QStringLiteral("Y") + name, QString::number(PixelsToTwips(place.y())));
  WriteSetting(state, kWindowPos, QStringLiteral("WasMaximized") + name,
               maximized ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace glyphwell
