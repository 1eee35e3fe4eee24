#include "app/startup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>
#include <QTreeView>

#include "app/main_window.h"
#include "app/placement.h"
#include "app/splash_window.h"
#include "app/tray.h"
#include "app/window_settings.h"
#include "services/desktop.h"
#include "services/path_text.h"
#include "settings/settings.h"
#include "tables/table_list.h"

namespace glyphwell {

namespace {

// Start-up keeps the event loop waiting until it is done, so the splash must be put on screen and
// drawn now. Input stays queued: a click on the splash counts only once start-up is over.
void ShowAndPaint(SplashWindow& splash) {
  splash.show();
  QElapsedTimer waited;
  waited.start();
  while (splash.windowHandle() && !splash.windowHandle()->isExposed() && waited.elapsed() < 200) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
  }
  splash.repaint();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

std::filesystem::path ProgramFolder() {
  // Qt's own answer decodes the name as text and loses every byte that is no text.
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error && program.is_absolute()) return program.parent_path() / "";
  return PathOf(QCoreApplication::applicationDirPath()) / "";
}

std::unique_ptr<MainWindow> Main(AppState& state) { return Main(state, ProgramFolder()); }

std::unique_ptr<MainWindow> Main(AppState& state, const QString& programFolder) { return Main(state, PathOf(programFolder)); }

std::unique_ptr<MainWindow> Main(AppState& state, const std::filesystem::path& programFolder) {
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  state.Loading = true;
  QPointer<SplashWindow> splash = new SplashWindow();
  ShowAndPaint(*splash);
  state.Exiting = false;
  // A root folder already ends in its separator.
  state.AppFolder = programFolder / "";
  const SettingsChoice choice = ChooseSettings(state.AppFolder);
  state.SettingsPath = choice.file;
  ReportPassedOverSettings(state, choice);
  TidySettingsFolder(state);
  if (!state.SettingsPath.empty() && InspectSettingsFile(state.SettingsPath).kind == FileCondition::Missing) {
    WriteDefaultSettings(state);
  }
  // One read of the file serves the whole start.
  const StoredSettings stored(state);

  auto window = std::make_unique<MainWindow>(state);
  RestoreDetailsPlacement(*window, stored);
  RestoreWindowPlacement(*window, stored);
  window->show();
  LoadSettings(*window, stored);
  SetAlwaysOnTop(splash, true);  // above the main window just shown
  window->BuildAllTables();
  window->ShowOpenedTable();
  RestoreSelectedItem(*window, stored);
  for (TableKind table : {TableKind::VirtualKey, TableKind::Ascii, TableKind::Html}) window->List(table)->update();
  state.SettingsAtLoad = std::make_shared<const SettingsBaseline>(MakeBaseline(SettingsToSave(*window), stored.Document()));
  state.Loading = false;
  if (splash) splash->StartHideTimer();
  QGuiApplication::restoreOverrideCursor();
  return window;
}

void ExitProgram(MainWindow& window) {
  AppState& state = window.State();
  if (state.Exiting) return;
  state.Exiting = true;
  RemoveTrayIcon(window);
  for (QWidget* other : QApplication::topLevelWidgets()) {
    if (auto* splash = qobject_cast<SplashWindow*>(other)) splash->close();
  }
  SaveSettings(window);
  window.close();
  // Any other window (converter, About, export) goes with the process; none of them saves anything.
  QCoreApplication::exit(0);
}

}  // namespace glyphwell
