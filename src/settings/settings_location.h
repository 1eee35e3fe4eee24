#pragma once

#include <filesystem>
#include <string>

namespace glyphwell {

// What the program finds at a place where a settings file may be.
struct FileCondition {
  enum Kind { Missing, Usable, Unusable } kind = Missing;
  int error = 0;  // why an unusable file is so: EISDIR a folder, ENODEV no regular file, EFBIG over kLargestProfileFile, EACCES...
};

// Looks without opening anything that could block or act on being opened: only a regular file (or
// a link to one) that can be opened for reading is usable.
FileCondition InspectSettingsFile(const std::filesystem::path& file);

// What start-up found out about the places a settings file may go.
struct SettingsPlaces {
  bool packageBuild = false;           // a system package: never beside the program
  std::filesystem::path programFolder;
  FileCondition besideProgram;         // the settings.ini there
  bool programFolderWritable = false;  // the user may create one there
  std::string xdgConfigHome;           // $XDG_CONFIG_HOME as set, empty when unset
  std::string home;                    // the user's home folder
  FileCondition userFile;              // the settings.ini in the user's configuration folder
};

struct SettingsChoice {
  std::filesystem::path file;        // empty when no place can hold the settings
  std::filesystem::path passedOver;  // a settings file that is there but cannot be used; empty when none
  int passedOverError = 0;
};

// The user's own settings file: $XDG_CONFIG_HOME/glyphwell/settings.ini, or
// ~/.config/glyphwell/settings.ini when the variable is unset, empty or not absolute.
std::filesystem::path UserSettingsFile(const std::string& xdgConfigHome, const std::string& home);

// The settings file for this run. A package build always takes the user's file, so that no start
// as root can leave a file in /usr/bin; a build folder or a user's own install keeps settings.ini
// beside the program where one is or may be made, and falls back to the user's file. A file that
// cannot be used (a folder, a pipe, a device, one that cannot be read) is passed over and left as
// it is, as a folder that cannot hold the file is.
SettingsChoice ChooseSettingsFile(const SettingsPlaces& places);

// Why a file was passed over, for the user: "it is a folder", "it cannot be read (Permission denied)".
std::string UnusableReason(int error);

}  // namespace glyphwell
