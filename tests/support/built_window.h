#pragma once

#include <QItemSelectionModel>
#include <QObject>
#include <QTemporaryDir>


#include <memory>

#include "app/main_window.h"
#include "app/startup.h"
#include "tables/table_list.h"

namespace glyphwell {

// The program started the way it starts, from a fresh folder of its own (so under the default
// settings: shown, on the ASCII table, with all three tables built), but with no row chosen, so
// that a test sees only what its own actions select. The folder goes with the window.
inline std::unique_ptr<MainWindow> BuildShownWindow(AppState& state) {
  struct Folder : QObject {
    QTemporaryDir dir;
  };
  auto* folder = new Folder;
  auto window = Main(state, folder->dir.path());
  folder->setParent(window.get());
  window->List(TableKind::Ascii)->selectionModel()->clear();
  return window;
}

}  // namespace glyphwell
