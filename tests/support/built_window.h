#pragma once

#include <memory>

#include "app/main_window.h"
#include "tables/table_lists.h"

namespace glyphwell {

// A main window brought up as start-up does it, minus the settings file: shown, on the ASCII
// table, with all three tables built under the initial category boxes.
inline std::unique_ptr<MainWindow> BuildShownWindow(AppState& state) {
  auto window = std::make_unique<MainWindow>(state);
  window->show();
  state.Loading = true;
  window->SelectTable();
  BuildAllTables(*window);
  window->ShowOpenedTable();
  state.Loading = false;
  return window;
}

}  // namespace glyphwell
