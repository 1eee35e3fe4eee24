#pragma once

#include <vector>

#include "settings/settings_merge.h"

namespace glyphwell {

class MainWindow;
class StoredSettings;

// Between the settings file and the main window's panels: the options at start-up, the selected
// row, and shutdown. Start-up hands in the file as it read it once; alone, each reads it itself.
void LoadSettings(MainWindow& window);
void LoadSettings(MainWindow& window, const StoredSettings& stored);
// The details pane's place: before the window is placed, since a closed or a side pane changes
// the size the window is placed with.
void RestoreDetailsPlacement(MainWindow& window, const StoredSettings& stored);
void RestoreSelectedItem(MainWindow& window);
void RestoreSelectedItem(MainWindow& window, const StoredSettings& stored);
// Everything the save at shutdown writes, as the window stands now.
std::vector<SettingEntry> SettingsToSave(MainWindow& window);
void SaveSettings(MainWindow& window);

}  // namespace glyphwell
