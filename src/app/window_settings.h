#pragma once

namespace glyphwell {

class MainWindow;

// Between the settings file and the main window's panels: the options at start-up, the selected
// row, and shutdown.
void LoadSettings(MainWindow& window);
void RestoreSelectedItem(MainWindow& window);
void SaveSettings(MainWindow& window);

}  // namespace glyphwell
