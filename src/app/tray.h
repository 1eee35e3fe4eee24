#pragma once

#include <QSystemTrayIcon>

namespace glyphwell {

class MainWindow;

void AddTrayIcon(MainWindow& window);
void RemoveTrayIcon(MainWindow& window);  // nothing happens when no icon is shown
void HideToTray(MainWindow& window);
void RestoreFromTray(MainWindow& window);
void HandleTrayActivation(MainWindow& window, QSystemTrayIcon::ActivationReason reason);

}  // namespace glyphwell
