#pragma once

namespace glyphwell {

class MainWindow;

// The main window's place between runs: WindowPos keys, in twips.
void RestoreWindowPlacement(MainWindow& window);
void SaveWindowPlacement(MainWindow& window);

}  // namespace glyphwell
