#pragma once

#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "services/desktop_services.h"
#include "base/table_kind.h"

class QSystemTrayIcon;

namespace glyphwell {

struct SettingsBaseline;

// The one process-wide state record. Main makes it; windows get it by reference.
struct AppState {
  explicit AppState(DesktopServices& services) : Services(services) {}

  DesktopServices& Services;
  TableKind OpenedTable{};  // no table until start-up has chosen one
  bool Loading = false;
  bool Exiting = false;
  // Paths are the file system's bytes: a folder's name need not be valid text.
  std::filesystem::path AppFolder;     // the program's folder, ending in a separator
  std::filesystem::path SettingsPath;  // empty when no place can hold the settings
  // What the settings file held at start-up, so that a save can tell another copy's changes apart.
  std::shared_ptr<const SettingsBaseline> SettingsAtLoad;
  QPointer<QSystemTrayIcon> TrayIcon;  // made on first hiding to the tray, owned by the main window
  std::int16_t SortState = 0;
};

}  // namespace glyphwell
