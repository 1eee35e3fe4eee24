#pragma once

#include <filesystem>
#include <string>

namespace glyphwell {

// What start-up found out about the places a settings file may go.
struct SettingsPlaces {
  bool packageBuild = false;           // a system package: never beside the program
  std::filesystem::path programFolder;
  bool fileBesideProgram = false;      // a settings.ini is already there
  bool programFolderWritable = false;  // the user may create one there
  std::string xdgConfigHome;           // $XDG_CONFIG_HOME as set, empty when unset
  std::string home;                    // the user's home folder
};

// The user's own settings file: $XDG_CONFIG_HOME/glyphwell/settings.ini, or
// ~/.config/glyphwell/settings.ini when the variable is unset, empty or not absolute.
std::filesystem::path UserSettingsFile(const std::string& xdgConfigHome, const std::string& home);

// The settings file for this run. A package build always takes the user's file, so that no start
// as root can leave a file in /usr/bin; a build folder or a user's own install keeps settings.ini
// beside the program where one is or may be made, and falls back to the user's file.
std::filesystem::path ChooseSettingsFile(const SettingsPlaces& places);

}  // namespace glyphwell
