/*
 * Decides where settings.ini lives for a run. Start-up fills SettingsPlaces, judging each
 * candidate with InspectSettingsFile, and ChooseSettingsFile turns that into the file to use plus
 * at most one passed-over file, whose error UnusableReason puts into words for the user. Nothing
 * here creates or changes a file.
 */
#include "settings/settings_location.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "settings/profile_file.h"

namespace glyphwell {

FileCondition InspectSettingsFile(const std::filesystem::path& file) {
  struct stat info {};
  // stat follows symbolic links, so a link is judged by what it points to; any other failure, such
  // as EACCES on a folder on the way, marks the file unusable with that errno.
  if (::stat(file.c_str(), &info) != 0) {
    // A name that leads nowhere (a dangling link, a folder that is a file) is no file: making one
    // there is the default file's job, and its failure is reported as such.
    return (errno == ENOENT || errno == ENOTDIR) ? FileCondition{} : FileCondition{FileCondition::Unusable, errno};
  }
  if (S_ISDIR(info.st_mode)) return {FileCondition::Unusable, EISDIR};
  if (!S_ISREG(info.st_mode)) return {FileCondition::Unusable, ENODEV};
  if (static_cast<std::uintmax_t>(info.st_size) > kLargestProfileFile) return {FileCondition::Unusable, EFBIG};
  // The file is opened only to prove it can be read and is closed at once; O_NONBLOCK and O_NOCTTY
  // keep the open from waiting or taking a terminal.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return {FileCondition::Unusable, errno};
  ::close(fd);
  return {FileCondition::Usable, 0};
}

std::filesystem::path UserSettingsFile(const std::string& xdgConfigHome, const std::string& home) {
  std::filesystem::path config(xdgConfigHome);
  // The base directory rules ignore a relative value.
  if (config.empty() || !config.is_absolute()) config = std::filesystem::path(home) / ".config";
  return config / "glyphwell" / "settings.ini";
}

SettingsChoice ChooseSettingsFile(const SettingsPlaces& places) {
  SettingsChoice choice;
  if (!places.packageBuild) {
    const FileCondition& beside = places.besideProgram;
    // Example: Missing beside the program with an unwritable folder falls through to the user's
    // file, as does a package build.
    if (beside.kind == FileCondition::Usable || (beside.kind == FileCondition::Missing && places.programFolderWritable)) {
      choice.file = places.programFolder / "settings.ini";
      return choice;
    }
    if (beside.kind == FileCondition::Unusable) {
      choice.passedOver = places.programFolder / "settings.ini";
      choice.passedOverError = beside.error;
    }
  }
  const std::filesystem::path user = UserSettingsFile(places.xdgConfigHome, places.home);
  // Only the first unusable file is reported: when the one beside the program was passed over, an
  // unusable user file leaves file empty without replacing that report.
  if (places.userFile.kind != FileCondition::Unusable) {
    choice.file = user;
  } else if (choice.passedOver.empty()) {
    choice.passedOver = user;
    choice.passedOverError = places.userFile.error;
  }
  return choice;
}

std::string UnusableReason(int error) {
  switch (error) {
    case EISDIR: return "it is a folder";
    case ENODEV: return "it is not a regular file";
    case EFBIG: return "it is larger than " + std::to_string(kLargestProfileFile >> 20) + " MB";
    default: return std::string("it cannot be read (") + std::strerror(error) + ")";
  }
}

}  // namespace glyphwell
