#pragma once

#include <QString>

#include "app/app_state.h"

namespace glyphwell {

class MainWindow;

// True when the file can be opened for reading; nothing is read.
bool FileExists(const QString& path);

// The settings file, key by key at the moment of use: nothing of it is kept in memory.
QString ReadSetting(const AppState& state, const QString& section, const QString& key);
void WriteSetting(const AppState& state, const QString& section, const QString& key, const QString& value);
// Makes the settings file's folder as needed.
void WriteDefaultSettings(const AppState& state);

// The settings file for a program run from appFolder (ending in a separator), chosen once at start.
QString ChooseSettingsPath(const QString& appFolder);

// Between the file and the main window: the options at start-up, the selected row, and shutdown.
void LoadSettings(MainWindow& window);
void RestoreSelectedItem(MainWindow& window);
void SaveSettings(MainWindow& window);

}  // namespace glyphwell
