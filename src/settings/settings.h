#pragma once

#include <QString>

#include <array>
#include <filesystem>
#include <utility>
#include <vector>

#include "services/app_state.h"
#include "settings/profile_file.h"
#include "settings/settings_location.h"
#include "settings/settings_merge.h"

namespace glyphwell {

// One key of the settings file, read and written at the moment of use.
QString ReadSetting(const AppState& state, const QString& section, const QString& key);
void WriteSetting(const AppState& state, const QString& section, const QString& key, const QString& value);

// The settings file as one read found it: start-up reads the file once and takes every value from
// here. A file that cannot be read says so once and reads as empty, so every default applies.
class StoredSettings {
 public:
  explicit StoredSettings(const AppState& state);
  QString Value(const QString& section, const QString& key) const;
  const ProfileDocument& Document() const { return document_; }

 private:
  ProfileDocument document_;
};

// Makes the settings file's folder as needed.
void WriteDefaultSettings(const AppState& state);

// The settings file for a program run from appFolder, chosen once at start.
SettingsChoice ChooseSettings(const std::filesystem::path& appFolder);
// The one message for a settings file that is there but cannot be used: which file, and where the
// settings are kept instead.
void ReportPassedOverSettings(const AppState& state, const SettingsChoice& choice);
// Removes what earlier runs that were killed halfway through a save left beside the settings file.
void TidySettingsFolder(const AppState& state);

// A key of the settings file with its value, as the window writes it.
SettingEntry Entry(const QString& section, const QString& key, const QString& value);

// Writes the options at shutdown with one read and one write of the file; a key that another copy
// of the program changed meanwhile, and this one did not, keeps the other copy's value.
void WriteSettings(const AppState& state, const std::vector<SettingEntry>& entries);

// What the window leaves in the file at shutdown, beside its placement.
struct SavedOptions {
  int selectedItem = 0;                          // the opened list's selected row counted from 1; 0 for none
  std::vector<std::pair<QString, int>> boxes;    // category box name and state, in walk order
  bool autoCopy = false;
  std::array<int, 3> copyForms{};                // by table: ASCII, HTML, keys
};
std::vector<SettingEntry> OptionEntries(const SavedOptions& options);

}  // namespace glyphwell
