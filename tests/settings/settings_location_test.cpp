/*
 * Tests where the settings file comes from. ChooseSettingsFile weighs a SettingsPlaces record: the
 * program folder, whether this is a package build, and the conditions found beside the program and
 * in the user's folder. It returns the chosen file and one file it passed over as odd.
 * InspectSettingsFile is then tried on real files and classes each as Usable, Missing or Unusable,
 * with an errno.
 */
#include "settings/settings_location.h"
#include "settings/profile_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

namespace glyphwell {
namespace {

constexpr FileCondition kMissing{};
// Each condition pairs a kind with an errno, matching what InspectSettingsFile reports for a
// folder and a pipe below.
constexpr FileCondition kUsable{FileCondition::Usable, 0};
constexpr FileCondition kFolder{FileCondition::Unusable, EISDIR};
constexpr FileCondition kPipe{FileCondition::Unusable, ENODEV};

struct Case {
  const char* name;
  bool packageBuild;
  FileCondition beside;
  bool programFolderWritable;
  const char* xdgConfigHome;
  FileCondition userFile;
  const char* expected;
  // passedOver names the odd file that was skipped, or is empty. An empty expected means no file
  // could be chosen.
  const char* passedOver;
};

TEST(SettingsLocation, ChoosesBesideTheProgramOrTheUsersConfigFolder) {
  // An own install uses the file beside the program when that file is usable, or when none is
  // there and the folder is writable, even over a usable user file. Otherwise, and in every
  // package case here, the choice is glyphwell/settings.ini under XDG_CONFIG_HOME when that path
  // is absolute, else under home's .config. In a package build an odd file beside the program is
  // not reported.
  const Case cases[] = {
      {"own install with a file", false, kUsable, false, "", kMissing, "/opt/gw/settings.ini", ""},
      {"own install, folder writable", false, kMissing, true, "", kUsable, "/opt/gw/settings.ini", ""},
      {"read-only folder, no file", false, kMissing, false, "", kMissing, "/home/u/.config/glyphwell/settings.ini", ""},
      {"read-only folder, XDG set", false, kMissing, false, "/cfg", kUsable, "/cfg/glyphwell/settings.ini", ""},
      {"package, even with a file", true, kUsable, true, "", kMissing, "/home/u/.config/glyphwell/settings.ini", ""},
      {"package, XDG set", true, kMissing, false, "/cfg", kMissing, "/cfg/glyphwell/settings.ini", ""},
      {"relative XDG is ignored", true, kMissing, false, "cfg", kMissing, "/home/u/.config/glyphwell/settings.ini", ""},
      // An odd file beside the program is passed over, whether or not the folder is writable.
      {"a folder beside, writable", false, kFolder, true, "", kMissing, "/home/u/.config/glyphwell/settings.ini", "/opt/gw/settings.ini"},
      {"a pipe beside", false, kPipe, false, "/cfg", kUsable, "/cfg/glyphwell/settings.ini", "/opt/gw/settings.ini"},
      {"the user's file odd too", false, kPipe, true, "", kFolder, "", "/opt/gw/settings.ini"},
      {"package, the user's file odd", true, kUsable, true, "", kPipe, "", "/home/u/.config/glyphwell/settings.ini"},
      {"package ignores an odd file beside", true, kFolder, true, "", kUsable, "/home/u/.config/glyphwell/settings.ini", ""},
  };
  for (const Case& c : cases) {
    SettingsPlaces places;
    places.packageBuild = c.packageBuild;
    places.programFolder = "/opt/gw";
    places.besideProgram = c.beside;
    places.programFolderWritable = c.programFolderWritable;
    places.xdgConfigHome = c.xdgConfigHome;
    places.home = "/home/u";
    places.userFile = c.userFile;
    const SettingsChoice choice = ChooseSettingsFile(places);
    EXPECT_EQ(choice.file, std::filesystem::path(c.expected)) << c.name;
    EXPECT_EQ(choice.passedOver, std::filesystem::path(c.passedOver)) << c.name;
  }
}

// Real odd files, looked at without ever blocking: a pipe nobody writes, a device, a folder.
TEST(SettingsLocation, InspectsWithoutOpeningWhatCouldBlock) {
  // The process id keeps the folder apart from other runs, and leftovers of an earlier run are
  // removed first.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("glyphwell_inspect_" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "dir");
  ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", folder / "zero");
  std::filesystem::create_symlink(folder / "nowhere", folder / "dangling");
  std::ofstream(folder / "good") << "[General]\r\n";
  std::filesystem::create_symlink("loop", folder / "loop");
  // Sparse: the size is what counts, and no disk is spent on it.
  std::ofstream(folder / "at the cap") << "[General]\r\n";
  // A size of exactly kLargestProfileFile is still usable; one byte more gives EFBIG.
  std::filesystem::resize_file(folder / "at the cap", kLargestProfileFile);
  std::ofstream(folder / "over the cap") << "[General]\r\n";
  std::filesystem::resize_file(folder / "over the cap", kLargestProfileFile + 1);

  EXPECT_EQ(InspectSettingsFile(folder / "fifo").kind, FileCondition::Unusable);
  EXPECT_EQ(InspectSettingsFile(folder / "fifo").error, ENODEV);
  // Symbolic links are followed: one to /dev/zero counts as a device, a dangling one as missing,
  // and one to itself gives ELOOP.
  EXPECT_EQ(InspectSettingsFile(folder / "zero").error, ENODEV);
  EXPECT_EQ(InspectSettingsFile(folder / "dir").error, EISDIR);
  EXPECT_EQ(InspectSettingsFile(folder / "good").kind, FileCondition::Usable);
  EXPECT_EQ(InspectSettingsFile(folder / "missing").kind, FileCondition::Missing);
  EXPECT_EQ(InspectSettingsFile(folder / "dangling").kind, FileCondition::Missing);
  EXPECT_EQ(InspectSettingsFile(folder / "loop").error, ELOOP);
  EXPECT_EQ(InspectSettingsFile(folder / "at the cap").kind, FileCondition::Usable);
  EXPECT_EQ(InspectSettingsFile(folder / "over the cap").error, EFBIG);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace glyphwell
