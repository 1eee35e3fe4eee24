#pragma once

#include <memory>

#include "app/app_state.h"

namespace glyphwell {

class MainWindow;

// Start-up: leaves the main window on screen with its tables built.
std::unique_ptr<MainWindow> Main(AppState& state);

}  // namespace glyphwell
