#include "files/file_writer.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <random>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace glyphwell {

namespace {

std::error_code ErrorOf(int number) { return {number, std::system_category()}; }

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Closes fd and gives the first failure: the one already met, else the close's own.
std::error_code Close(int fd, int failure) {
  if (::close(fd) != 0 && failure == 0) failure = errno;
  return failure != 0 ? ErrorOf(failure) : std::error_code{};
}

// Opens a new file of a name nobody holds, beside the target, with the given permissions.
int OpenTemporaryBeside(const std::string& target, mode_t mode, bool keepMode, std::string& tempPath) {
  // Seeded once: asking the system for fresh randomness was a noticeable part of every write.
  thread_local std::minstd_rand random{std::random_device{}()};
  const std::size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash == 0 ? 1 : slash);
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath = folder + (folder == "/" ? "." : "/.") + base + "." + std::to_string(random() % 1000000) + ".tmp";
    const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0) {
      // open() leaves the umask's bits out; an existing file's permissions are kept exactly.
      if (keepMode) ::fchmod(fd, mode);
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  errno = EEXIST;
  return -1;
}

// Writes the target where it stands. A device or pipe is opened without waiting, so that a pipe
// nobody reads fails at once instead of hanging; a regular file is cut to the new length.
std::error_code WriteInPlace(const std::string& target, std::string_view bytes, bool regular) {
  const int flags = regular ? (O_WRONLY | O_CREAT | O_CLOEXEC) : (O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  const int fd = ::open(target.c_str(), flags, 0666);
  if (fd < 0) return ErrorOf(errno);
  int failure = 0;
  if (!regular && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) failure = errno;
  if (failure == 0 && !WriteAll(fd, bytes)) failure = errno;
  if (failure == 0 && regular && (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0 || ::fsync(fd) != 0)) {
    failure = errno;
  }
  return Close(fd, failure);
}

// The errors with which a folder turns away a new entry, or a rename over the file (EBUSY: the
// file is mounted where it stands, as containers do with single files); the file itself may
// still take the write.
bool FolderRefused(int number) { return number == EACCES || number == EPERM || number == EBUSY; }

}  // namespace

std::error_code WriteFileContent(const std::filesystem::path& path, std::string_view bytes) {
  std::string target = path.native();
  if (target.empty()) return ErrorOf(ENOENT);
  if (char resolved[PATH_MAX]; ::realpath(target.c_str(), resolved)) target = resolved;

  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  if (exists && !S_ISREG(existing.st_mode)) return WriteInPlace(target, bytes, false);
  // Replacing the file by renaming would get round its read-only flag; the flag holds for root too.
  if (exists && (existing.st_mode & S_IWUSR) == 0) return ErrorOf(EACCES);
  if (exists && (existing.st_nlink > 1 || existing.st_uid != ::geteuid())) return WriteInPlace(target, bytes, true);

  std::string tempPath;
  const mode_t mode = exists ? (existing.st_mode & 07777) : 0666;
  const int fd = OpenTemporaryBeside(target, mode, exists, tempPath);
  if (fd < 0) return FolderRefused(errno) ? WriteInPlace(target, bytes, true) : ErrorOf(errno);

  int failure = 0;
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) failure = errno;
  if (const std::error_code closed = Close(fd, failure)) {
    ::unlink(tempPath.c_str());
    return closed;
  }
  if (::rename(tempPath.c_str(), target.c_str()) != 0) {
    const int number = errno;
    ::unlink(tempPath.c_str());
    return FolderRefused(number) ? WriteInPlace(target, bytes, true) : ErrorOf(number);
  }
  return {};
}

}  // namespace glyphwell
