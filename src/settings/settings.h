#pragma once

#include <QString>

#include <array>
#include <utility>
#include <vector>

#include "services/app_state.h"

namespace glyphwell {

// True when the file can be opened for reading; nothing is read.
bool FileExists(const QString& path);

// The settings file, key by key at the moment of use: nothing of it is kept in memory.
QString ReadSetting(const AppState& state, const QString& section, const QString& key);
void WriteSetting(const AppState& state, const QString& section, const QString& key, const QString& value);
// Makes the settings file's folder as needed.
void WriteDefaultSettings(const AppState& state);

// The settings file for a program run from appFolder (ending in a separator), chosen once at start.
QString ChooseSettingsPath(const QString& appFolder);

// What the window leaves in the file at shutdown, beside its placement.
struct SavedOptions {
  int selectedItem = 0;                          // the opened list's selected row counted from 1; 0 for none
  std::vector<std::pair<QString, int>> boxes;    // category box name and state, in walk order
  bool autoCopy = false;
  std::array<int, 3> copyForms{};                // by table: ASCII, HTML, keys
};

// Writes the options at shutdown. Each goes on its own: one that fails does not keep the others
// from being saved.
void SaveOptions(const AppState& state, const SavedOptions& options);

}  // namespace glyphwell
