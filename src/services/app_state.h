#pragma once

#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>

#include "services/desktop_services.h"
#include "tables/table_kind.h"

class QSystemTrayIcon;

namespace glyphwell {

// The one process-wide state record. Main makes it; windows get it by reference.
struct AppState {
  explicit AppState(DesktopServices& services) : Services(services) {}

  DesktopServices& Services;
  TableKind OpenedTable{};  // no table until start-up has chosen one
  bool Loading = false;
  bool Exiting = false;
  QString AppFolder;  // the program's folder, ending in a separator
  QString SettingsPath;
  QPointer<QSystemTrayIcon> TrayIcon;  // made on first hiding to the tray, owned by the main window
  std::int16_t SortState = 0;
  std::array<std::int16_t, 256> ExportMarks{};  // -1 for a code the last marking admitted
};

}  // namespace glyphwell
