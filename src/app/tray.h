#pragma once

#include <QSystemTrayIcon>

#include <functional>

namespace glyphwell {

class MainWindow;

// Whether the desktop shows tray icons at all. Tests answer it themselves; an empty probe asks Qt.
using TrayProbe = std::function<bool()>;
void SetTrayProbe(TrayProbe probe);
bool TrayAvailable();

void AddTrayIcon(MainWindow& window);
void RemoveTrayIcon(MainWindow& window);  // nothing happens when no icon is shown
void HideToTray(MainWindow& window);
void RestoreFromTray(MainWindow& window);
void HandleTrayActivation(MainWindow& window, QSystemTrayIcon::ActivationReason reason);

}  // namespace glyphwell
