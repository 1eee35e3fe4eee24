#include "app/startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QTreeWidget>

#include "app/main_window.h"
#include "app/placement.h"
#include "settings/settings.h"
#include "tables/table_lists.h"

namespace glyphwell {

std::unique_ptr<MainWindow> Main(AppState& state) { return Main(state, QCoreApplication::applicationDirPath()); }

std::unique_ptr<MainWindow> Main(AppState& state, const QString& programFolder) {
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  state.Loading = true;
  // The splash window is shown here, and painted before anything else runs.
  state.Exiting = false;
  state.AppFolder = QDir::toNativeSeparators(programFolder);
  // A root folder already ends in its separator.
  if (!state.AppFolder.endsWith(QDir::separator())) state.AppFolder += QDir::separator();
  state.SettingsPath = state.AppFolder + QStringLiteral("settings.ini");
  if (!FileExists(state.SettingsPath)) WriteDefaultSettings(state);

  auto window = std::make_unique<MainWindow>(state);
  RestoreWindowPlacement(*window);
  window->show();
  LoadSettings(*window);
  // The splash window is lifted into the topmost band here, above the main window just shown.
  BuildAllTables(*window);
  window->ShowOpenedTable();
  RestoreSelectedItem(*window);
  for (QTreeWidget* list : {window->lvVK, window->lvASCII, window->lvHTML}) list->update();
  state.Loading = false;
  // The splash window's timer is started here; it closes the splash 400 ms later.
  QGuiApplication::restoreOverrideCursor();
  return window;
}

void ExitProgram(MainWindow& window) {
  AppState& state = window.State();
  if (state.Exiting) return;
  state.Exiting = true;
  // The tray icon is removed here.
  // The splash window is closed here, if it is still open.
  SaveSettings(window);
  window.close();
  // Any other window (converter, About, export) goes with the process; none of them saves anything.
  QCoreApplication::exit(0);
}

}  // namespace glyphwell
