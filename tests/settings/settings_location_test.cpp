#include "settings/settings_location.h"

#include <gtest/gtest.h>

namespace glyphwell {
namespace {

struct Case {
  const char* name;
  bool packageBuild;
  bool fileBesideProgram;
  bool programFolderWritable;
  const char* xdgConfigHome;
  const char* expected;
};

TEST(SettingsLocation, ChoosesBesideTheProgramOrTheUsersConfigFolder) {
  const Case cases[] = {
      {"own install with a file", false, true, false, "", "/opt/gw/settings.ini"},
      {"own install, folder writable", false, false, true, "", "/opt/gw/settings.ini"},
      {"read-only folder, no file", false, false, false, "", "/home/u/.config/glyphwell/settings.ini"},
      {"read-only folder, XDG set", false, false, false, "/cfg", "/cfg/glyphwell/settings.ini"},
      {"package, even with a file", true, true, true, "", "/home/u/.config/glyphwell/settings.ini"},
      {"package, XDG set", true, false, false, "/cfg", "/cfg/glyphwell/settings.ini"},
      {"relative XDG is ignored", true, false, false, "cfg", "/home/u/.config/glyphwell/settings.ini"},
  };
  for (const Case& c : cases) {
    SettingsPlaces places;
    places.packageBuild = c.packageBuild;
    places.programFolder = "/opt/gw";
    places.fileBesideProgram = c.fileBesideProgram;
    places.programFolderWritable = c.programFolderWritable;
    places.xdgConfigHome = c.xdgConfigHome;
    places.home = "/home/u";
    EXPECT_EQ(ChooseSettingsFile(places), std::filesystem::path(c.expected)) << c.name;
  }
}

}  // namespace
}  // namespace glyphwell
