#include "export/export_file.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace glyphwell {

namespace {

FileError ErrorOf(int number) { return {number, QString::fromLocal8Bit(std::strerror(number))}; }

QByteArray FolderOf(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  if (slash < 0) return ".";
  return slash == 0 ? QByteArray("/") : path.left(slash);
}

QByteArray BaseNameOf(const QByteArray& path) { return path.mid(path.lastIndexOf('/') + 1); }

// Opens a new file of a name nobody holds, beside the target, with the target's permissions.
int OpenTemporaryBeside(const QByteArray& target, const struct stat* existing, QByteArray& tempPath) {
  std::random_device seed;
  std::mt19937 random(seed());
  const mode_t mode = existing ? (existing->st_mode & 07777) : 0666;
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath = FolderOf(target) + "/." + BaseNameOf(target) + "." + QByteArray::number(random() % 1000000) + ".tmp";
    const int fd = ::open(tempPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0) {
      // open() leaves the umask's bits out; an existing file's permissions are kept exactly.
      if (existing) ::fchmod(fd, mode);
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  errno = EEXIST;
  return -1;
}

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

// A device, pipe or folder has no content to replace: renaming a new file over it would swap
// the node itself for a file (a device in /dev, for root), so it is written as it stands.
FileError WriteInPlace(const QByteArray& target, std::string_view bytes) {
  // Non-blocking only while opening, so that a pipe nobody reads fails at once instead of hanging.
  const int fd = ::open(target.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return ErrorOf(errno);
  int failure = 0;
  if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0 || !WriteAll(fd, bytes)) failure = errno;
  if (::close(fd) != 0 && failure == 0) failure = errno;
  return failure != 0 ? ErrorOf(failure) : FileError{};
}

}  // namespace

FileError WriteWholeFile(const QString& path, std::string_view bytes) {
  QByteArray target = QFile::encodeName(path);
  if (target.isEmpty()) return ErrorOf(ENOENT);

  // A link keeps pointing at its file: the content of the file it names is what gets replaced.
  if (char resolved[PATH_MAX]; ::realpath(target.constData(), resolved)) target = resolved;

  struct stat existing {};
  const bool exists = ::stat(target.constData(), &existing) == 0;
  // Replacing the file by renaming would get round its read-only flag; refuse as opening it would.
  if (exists && S_ISREG(existing.st_mode) && ::access(target.constData(), W_OK) != 0) return ErrorOf(errno);
  if (exists && !S_ISREG(existing.st_mode)) return WriteInPlace(target, bytes);

  QByteArray tempPath;
  const int fd = OpenTemporaryBeside(target, exists ? &existing : nullptr, tempPath);
  if (fd < 0) return ErrorOf(errno);

  int failure = 0;
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) failure = errno;
  if (::close(fd) != 0 && failure == 0) failure = errno;
  if (failure == 0 && ::rename(tempPath.constData(), target.constData()) != 0) failure = errno;
  if (failure != 0) {
    ::unlink(tempPath.constData());
    return ErrorOf(failure);
  }
  return {};
}

}  // namespace glyphwell
