#include "files/file_lock.h"

#include <cerrno>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/file_writer.h"

namespace glyphwell {

namespace {

using Clock = std::chrono::steady_clock;

// Short beside a save, which takes milliseconds, so that the copy that waits follows at once.
constexpr std::chrono::milliseconds kRetryEvery{5};

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

int OpenForLock(const std::string& target) {
  constexpr int kFlags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  int fd = ::open(target.c_str(), O_RDONLY | kFlags);
  // A file its owner may write but not read takes a lock all the same.
  if (fd < 0 && errno == EACCES) fd = ::open(target.c_str(), O_WRONLY | kFlags);
  return fd;
}

// Locks fd before the deadline, or says it could not: another holder stayed, or the file system
// keeps no locks.
bool LockBefore(int fd, Clock::time_point deadline) {
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK || Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kRetryEvery);
  }
}

}  // namespace

FileLock::FileLock(const std::filesystem::path& path, std::chrono::milliseconds patience) {
  std::string target;
  if (FinalTarget(path, target)) return;
  const Clock::time_point deadline = Clock::now() + patience;
  for (;;) {
    // Looked at before it is opened: a device may act on being opened.
    struct stat named {};
    if (::stat(target.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) return;
    const int fd = OpenForLock(target);
    if (fd < 0) return;
    struct stat held {};
    if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode) || !LockBefore(fd, deadline)) {
      ::close(fd);
      return;
    }
    // The holder may have replaced the file meanwhile: the lock on the old one guards nothing.
    if (::stat(target.c_str(), &named) == 0 && SameFile(named, held)) {
      fd_ = fd;
      return;
    }
    ::close(fd);
  }
}

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace glyphwell
