#include "app/startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QTreeWidget>

#include "app/main_window.h"
#include "tables/table_lists.h"

namespace glyphwell {

std::unique_ptr<MainWindow> Main(AppState& state) {
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  state.Loading = true;
  state.Exiting = false;
  state.AppFolder = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
  if (!state.AppFolder.endsWith(QDir::separator())) state.AppFolder += QDir::separator();
  state.SettingsPath = state.AppFolder + QStringLiteral("settings.ini");

  auto window = std::make_unique<MainWindow>(state);
  window->show();
  window->SelectTable();
  BuildAllTables(*window);
  window->ShowOpenedTable();
  for (QTreeWidget* list : {window->lvVK, window->lvASCII, window->lvHTML}) list->update();
  state.Loading = false;
  QGuiApplication::restoreOverrideCursor();
  return window;
}

}  // namespace glyphwell
