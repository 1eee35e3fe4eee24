#pragma once

#include <QString>

#include <filesystem>
#include <memory>

#include "services/app_state.h"

namespace glyphwell {

class MainWindow;

// Start-up: leaves the main window on screen with its tables built and its options applied.
// The program's folder is the executable's; tests hand in a folder of their own.
std::unique_ptr<MainWindow> Main(AppState& state);
std::unique_ptr<MainWindow> Main(AppState& state, const QString& programFolder);
std::unique_ptr<MainWindow> Main(AppState& state, const std::filesystem::path& programFolder);

// The folder of the running executable as the file system names it, ending in a separator.
std::filesystem::path ProgramFolder();

// Shutdown, the one way the program ends: saves the options once, closes the window, ends the process.
void ExitProgram(MainWindow& window);

}  // namespace glyphwell
