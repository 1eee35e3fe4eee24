#include "app/placement.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "app/main_window.h"
#include "app/placement_rules.h"
#include "services/twips.h"
#include "settings/settings.h"
#include "tables/ansi_qt.h"

namespace glyphwell {

namespace {

const QString kWindowPos = QStringLiteral("WindowPos");

// Positions are kept relative to the primary screen, where the stored values have always been
// measured from, whichever screen the window is on.
QRect PrimaryArea() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry() : QRect();
}

// A Wayland compositor places windows itself and never tells a program where they stand: what Qt
// reports there is no place on screen, and storing it would lose the place a user last had.
bool WindowPositionsKnown() { return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

int TwipsToPixels(double twips) { return glyphwell::TwipsToPixels(static_cast<int>(std::lround(twips))); }

}  // namespace

void RestoreWindowPlacement(MainWindow& window) { RestoreWindowPlacement(window, StoredSettings(window.State())); }

void RestoreWindowPlacement(MainWindow& window, const StoredSettings& settings) {
  const QString name = window.objectName();
  const StoredPlacement stored{
      ToAnsi(settings.Value(kWindowPos, QStringLiteral("X") + name)),
      ToAnsi(settings.Value(kWindowPos, QStringLiteral("Y") + name)),
      ToAnsi(settings.Value(kWindowPos, QStringLiteral("WasMaximized") + name)),
  };
  const QRect screen = PrimaryArea();
  const QSize outer = window.frameGeometry().size();  // the frame is still unknown while hidden
  const Placement place = PlaceWindow(stored, {static_cast<double>(PixelsToTwips(screen.width())),
                                               static_cast<double>(PixelsToTwips(screen.height())),
                                               static_cast<double>(PixelsToTwips(outer.width())),
                                               static_cast<double>(PixelsToTwips(outer.height()))});
  // The place first, so that a maximised window returns there when the user restores it.
  window.move(screen.x() + TwipsToPixels(place.left), screen.y() + TwipsToPixels(place.top));
  if (place.maximized) window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

std::vector<SettingEntry> PlacementEntries(MainWindow& window) {
  const QString name = window.objectName();
  std::vector<SettingEntry> entries;
  // As the window stands: maximised, minimised or hidden in the tray alike.
  if (WindowPositionsKnown()) {
    const QPoint place = window.frameGeometry().topLeft() - PrimaryArea().topLeft();
    entries.push_back(Entry(kWindowPos, QStringLiteral("X") + name, QString::number(PixelsToTwips(place.x()))));
    entries.push_back(Entry(kWindowPos, QStringLiteral("Y") + name, QString::number(PixelsToTwips(place.y()))));
  }
  entries.push_back(Entry(kWindowPos, QStringLiteral("WasMaximized") + name,
                          window.isMaximized() ? QStringLiteral("1") : QStringLiteral("0")));
  return entries;
}

void SaveWindowPlacement(MainWindow& window) { WriteSettings(window.State(), PlacementEntries(window)); }

void CenterFormHorizontally(QWidget& window) {
  if (window.isMaximized()) return;
  const QRect screen = PrimaryArea();
  window.move(screen.x() + (screen.width() - window.frameGeometry().width()) / 2, window.frameGeometry().y());
}

void CenterFormVertically(QWidget& window) {
  if (window.isMaximized()) return;
  const QRect screen = PrimaryArea();
  window.move(window.frameGeometry().x(), screen.y() + (screen.height() - window.frameGeometry().height()) / 2);
}

void ApplyMinimumSize(MainWindow& window) {
  QSize minimum(glyphwell::TwipsToPixels(10500), glyphwell::TwipsToPixels(8850));
  if (const QWidget* panel = window.OptionsPanel()) {
    minimum.rwidth() += std::max(0, panel->minimumWidth() - glyphwell::TwipsToPixels(kOptionsPanelTwips));
  }
  if (const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen()) {
    minimum = minimum.boundedTo(screen->availableGeometry().size());
  }
  window.setMinimumSize(minimum);
}

}  // namespace glyphwell
