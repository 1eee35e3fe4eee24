#include "settings/settings_location.h"

namespace glyphwell {

std::filesystem::path UserSettingsFile(const std::string& xdgConfigHome, const std::string& home) {
  std::filesystem::path config(xdgConfigHome);
  // The base directory rules ignore a relative value.
  if (config.empty() || !config.is_absolute()) config = std::filesystem::path(home) / ".config";
  return config / "glyphwell" / "settings.ini";
}

std::filesystem::path ChooseSettingsFile(const SettingsPlaces& places) {
  if (!places.packageBuild && (places.fileBesideProgram || places.programFolderWritable)) {
    return places.programFolder / "settings.ini";
  }
  return UserSettingsFile(places.xdgConfigHome, places.home);
}

}  // namespace glyphwell
