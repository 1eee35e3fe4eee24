#include "app/tray.h"

#include "app/main_window.h"
#include "product.h"
#include "services/product_text.h"

namespace glyphwell {

void AddTrayIcon(MainWindow& window) {
  AppState& state = window.State();
  if (!state.TrayIcon) {
    // Owned by the window, so the icon cannot outlive the program however it ends.
    state.TrayIcon = new QSystemTrayIcon(window.windowIcon(), &window);
    state.TrayIcon->setObjectName("TrayIcon");
    state.TrayIcon->setToolTip(ProductText(kProductName));
    // Queued: restoring takes the icon away, which on an XEmbed tray deletes the very widget whose
    // mouse press is being handled; Qt reads it again afterwards (a right press sends it a context
    // menu event). Once that handling is over the icon can go.
    QObject::connect(
        state.TrayIcon, &QSystemTrayIcon::activated, &window,
        [&window](QSystemTrayIcon::ActivationReason reason) { HandleTrayActivation(window, reason); },
        Qt::QueuedConnection);
  }
  state.TrayIcon->show();
}

void RemoveTrayIcon(MainWindow& window) {
  if (QSystemTrayIcon* icon = window.State().TrayIcon) icon->hide();
}

void HideToTray(MainWindow& window) {
  if (!window.State().Services.TrayAvailable()) {
    // A hidden window with no icon to bring it back would be lost until the program is killed.
    if (!window.isMinimized()) window.showMinimized();
    return;
  }
  AddTrayIcon(window);
  window.hide();
}

void RestoreFromTray(MainWindow& window) {
  window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.show();
  window.raise();
  window.activateWindow();
  RemoveTrayIcon(window);
}

void HandleTrayActivation(MainWindow& window, QSystemTrayIcon::ActivationReason reason) {
  // A left or a right click; no menu hangs on the icon, so the right button needs no other meaning.
  if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::Context) RestoreFromTray(window);
}

}  // namespace glyphwell
