#pragma once

#include "support/program_folder.h"

namespace glyphwell {

// The program on its default settings with no row chosen; the search test still starts it so.
inline std::unique_ptr<MainWindow> BuildShownWindow(AppState& state) {
  return StartProgram(state, StartSelection::Cleared);
}

}  // namespace glyphwell
