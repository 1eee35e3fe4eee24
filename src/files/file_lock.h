#pragma once

#include <chrono>
#include <filesystem>

namespace glyphwell {

// An advisory lock on a file for as long as the object lives, so that copies of the program that
// read, change and write one file take turns instead of each writing over what the other has just
// saved. Links are followed to the file itself (FinalTarget), so that every name of one file
// shares its lock. A copy that waited while the holder replaced the file (a write renames a new
// file over the old one) locks the new file in its turn.
class FileLock {
 public:
  // Waits at most `patience` for another holder. After that, and where the file is missing, is no
  // regular file or lives where no locks are kept, it goes on without the lock: a save must not
  // be lost to a copy that hangs.
  FileLock(const std::filesystem::path& path, std::chrono::milliseconds patience);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool Held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace glyphwell
