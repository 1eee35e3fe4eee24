#include "files/file_writer.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace glyphwell {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view kTemporaryPrefix = ".glyphwell-";
constexpr std::size_t kTemporaryRandomLength = 6;
constexpr std::string_view kTemporarySuffix = ".tmp";
// Earlier versions named their temporaries after the target; only the settings file's are ours to
// clear, an export's could sit beside anybody's files.
constexpr std::string_view kOldSettingsPrefix = ".settings.ini.";
constexpr std::size_t kOldSettingsMaxDigits = 6;
// A temporary this young may belong to a write that has made it but not yet locked it.
constexpr time_t kStaleAfterSeconds = 10;

std::error_code ErrorOf(int number) { return {number, std::system_category()}; }

using Progress = std::function<bool(std::size_t)>;
// How long a wait goes without asking the progress callback.
constexpr std::chrono::milliseconds kProgressInterval(100);

// Writes the pieces one after another from the descriptor's offset and gives 0 or the error number.
// A descriptor that would block (a pipe or device opened without waiting) is waited on with poll,
// and given up with ETIMEDOUT once it has taken no byte for the whole stall limit.
int WritePieces(int fd, std::span<const std::string_view> pieces, std::chrono::milliseconds stallLimit,
                const Progress& progress) {
  constexpr int kBatch = 64;  // pieces handed over per call, so that many short lines cost few calls
  iovec vectors[kBatch];
  std::size_t index = 0;
  std::size_t offset = 0;  // into pieces[index]
  Clock::time_point lastProgress = Clock::now();
  std::size_t total = 0;
  for (;;) {
    while (index < pieces.size() && offset == pieces[index].size()) {
      ++index;
      offset = 0;
    }
    if (index == pieces.size()) return 0;
    if (progress && !progress(total)) return ECANCELED;
    int count = 0;
    for (std::size_t i = index, skip = offset; i < pieces.size() && count < kBatch; ++i, skip = 0) {
      if (pieces[i].size() == skip) continue;
      vectors[count++] = {const_cast<char*>(pieces[i].data() + skip), pieces[i].size() - skip};
    }
    ssize_t written = ::writev(fd, vectors, count);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return errno;
    if (written <= 0) {
      // In milliseconds throughout: the limit may be milliseconds::max(), which no finer unit holds.
      const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - lastProgress);
      if (waited >= stallLimit) return ETIMEDOUT;
      auto left = (stallLimit - waited).count();
      if (progress) left = std::min<decltype(left)>(left, kProgressInterval.count());
      pollfd wait{fd, POLLOUT, 0};
      // Whatever poll says, the next write tells what the reader did (EPIPE once it has gone).
      if (::poll(&wait, 1, static_cast<int>(std::min<decltype(left)>(left, INT_MAX))) < 0 && errno != EINTR) {
        return errno;
      }
      continue;
    }
    lastProgress = Clock::now();
    total += static_cast<std::size_t>(written);
    auto done = static_cast<std::size_t>(written);
    while (done > 0) {
      const std::size_t take = std::min(done, pieces[index].size() - offset);
      offset += take;
      done -= take;
      if (offset == pieces[index].size() && done > 0) {
        ++index;
        offset = 0;
      }
    }
  }
}

int PutAt(int fd, std::string_view bytes, off_t at) {
  while (!bytes.empty()) {
    const ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), at);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return written < 0 ? errno : EIO;
    bytes.remove_prefix(static_cast<std::size_t>(written));
    at += written;
  }
  return 0;
}

// The file's whole content, or nothing where it cannot be read or held.
std::optional<std::string> ReadWhole(int fd, off_t length) {
  std::string content;
  try {
    content.resize(static_cast<std::size_t>(length));
  } catch (const std::exception&) {
    return std::nullopt;
  }
  std::size_t done = 0;
  while (done < content.size()) {
    const ssize_t read = ::pread(fd, content.data() + done, content.size() - done, static_cast<off_t>(done));
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) return std::nullopt;
    if (read == 0) break;
    done += static_cast<std::size_t>(read);
  }
  content.resize(done);
  return content;
}

// Closes fd and gives the first failure: the one already met, else the close's own.
std::error_code Close(int fd, int failure) {
  if (::close(fd) != 0 && failure == 0) failure = errno;
  return failure != 0 ? ErrorOf(failure) : std::error_code{};
}

// Opens a new file of a name nobody holds, beside the target, with the given permissions, and
// locks it for as long as it is open, so that RemoveStaleTemporaryFiles leaves it alone.
int OpenTemporaryBeside(const std::string& target, mode_t mode, bool keepMode, std::string& tempPath) {
  // Seeded once: asking the system for fresh randomness was a noticeable part of every write.
  thread_local std::minstd_rand random{std::random_device{}()};
  constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  const std::size_t slash = target.rfind('/');
  // Of a fixed length, so that a target whose name is as long as the folder allows still gets one.
  std::string folder = slash == std::string::npos ? "./" : target.substr(0, slash + 1);
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath = folder;
    tempPath += kTemporaryPrefix;
    for (std::size_t i = 0; i < kTemporaryRandomLength; ++i) tempPath += kAlphabet[random() % kAlphabet.size()];
    tempPath += kTemporarySuffix;
    const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0) {
      // Where the file system keeps no locks the cleaner still spares a young file.
      while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
      }
      // open() leaves the umask's bits out; an existing file's permissions are kept exactly.
      if (keepMode) ::fchmod(fd, mode);
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  errno = EEXIST;
  return -1;
}

// A device, pipe or folder: opened without waiting, so that a pipe nobody reads fails at once,
// and written without waiting on a reader that stalls.
std::error_code WriteToStream(const std::string& target, std::span<const std::string_view> pieces,
                              const WriteOptions& options) {
  const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return ErrorOf(errno);
  return Close(fd, WritePieces(fd, pieces, options.stallLimit, options.progress));
}

// Writes a regular file where it stands. Nothing of the old content may be lost to a write that
// fails: room is reserved before the first byte goes in, and the old bytes are kept to put back.
std::error_code WriteInPlace(const std::string& target, std::span<const std::string_view> pieces, std::size_t length,
                             const Progress& progress) {
  bool readable = true;
  bool created = false;
  int fd = ::open(target.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0 && errno == EACCES) {
    // A file its owner may write but not read is still written, only without a way back.
    readable = false;
    fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
  } else if (fd < 0 && errno == ENOENT) {
    created = true;
    fd = ::open(target.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  }
  if (fd < 0) return ErrorOf(errno);

  struct stat old {};
  if (::fstat(fd, &old) != 0) return Close(fd, errno);
  const auto newLength = static_cast<off_t>(length);
  if (newLength > old.st_size) {
    int reserved;
    do reserved = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, newLength);
    while (reserved != 0 && errno == EINTR);
    // Only a lack of room stops the write here; a file system that reserves nothing, or refuses
    // in another way, leaves the write itself to tell, and the old bytes are kept for that.
    if (reserved != 0 && (errno == ENOSPC || errno == EDQUOT || errno == EFBIG)) {
      const int failure = errno;
      // Gives back what the reservation took before it failed (some file systems keep it beyond the
      // end); content and length stay as they were.
      [[maybe_unused]] const int trimmed = ::ftruncate(fd, old.st_size);
      if (created) ::unlink(target.c_str());
      return Close(fd, failure);
    }
  }
  const std::optional<std::string> backup = readable ? ReadWhole(fd, old.st_size) : std::nullopt;

  int failure = WritePieces(fd, pieces, std::chrono::milliseconds::max(), progress);
  if (failure == 0 && ::ftruncate(fd, newLength) != 0) failure = errno;
  if (failure == 0 && ::fsync(fd) != 0) failure = errno;
  if (failure != 0 && created) {
    ::unlink(target.c_str());
  } else if (failure != 0 && backup) {
    // Best effort: the failure reported is the first one, whatever putting back meets.
    if (PutAt(fd, *backup, 0) == 0 && ::ftruncate(fd, static_cast<off_t>(backup->size())) == 0) ::fsync(fd);
  }
  return Close(fd, failure);
}

// The errors with which a folder turns away a new entry, or a rename over the file (EBUSY: the
// file is mounted where it stands, as containers do with single files); the file itself may
// still take the write.
bool FolderRefused(int number) { return number == EACCES || number == EPERM || number == EBUSY; }

bool IsAsciiAlphanumeric(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool IsTemporaryName(std::string_view name) {
  if (!name.ends_with(kTemporarySuffix)) return false;
  name.remove_suffix(kTemporarySuffix.size());
  if (name.starts_with(kTemporaryPrefix)) {
    name.remove_prefix(kTemporaryPrefix.size());
    return name.size() == kTemporaryRandomLength && std::all_of(name.begin(), name.end(), IsAsciiAlphanumeric);
  }
  if (name.starts_with(kOldSettingsPrefix)) {
    name.remove_prefix(kOldSettingsPrefix.size());
    return !name.empty() && name.size() <= kOldSettingsMaxDigits &&
           std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
  }
  return false;
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

void RemoveIfStale(int folderFd, const char* name, time_t now) {
  struct stat named {};
  // Never followed: a link of such a name points at something that is not ours.
  if (::fstatat(folderFd, name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode)) return;
  constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  int fd = ::openat(folderFd, name, O_RDONLY | kFlags);
  if (fd < 0 && errno == EACCES) fd = ::openat(folderFd, name, O_WRONLY | kFlags);
  if (fd < 0) return;
  struct stat held {};
  // The lock is free once no write holds the file open; the name is checked again after it,
  // since a write that finished meanwhile has renamed its file away.
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 && SameFile(held, named) &&
      held.st_nlink == 1 && held.st_mtim.tv_sec + kStaleAfterSeconds <= now &&
      ::fstatat(folderFd, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(held, named)) {
    ::unlinkat(folderFd, name, 0);
  }
  ::close(fd);
}

}  // namespace

std::error_code FinalTarget(const std::filesystem::path& path, std::string& target) {
  // As many links as the system itself follows in one name before it calls the chain a loop.
  constexpr int kMostLinks = 40;
  target = path.native();
  if (target.empty()) return ErrorOf(ENOENT);
  for (int followed = 0;; ++followed) {
    struct stat info {};
    if (::lstat(target.c_str(), &info) != 0) {
      // A name that is not there yet is where the write makes its file, at the end of any chain.
      return errno == ENOENT ? std::error_code{} : ErrorOf(errno);
    }
    if (!S_ISLNK(info.st_mode)) return {};
    if (followed == kMostLinks) return ErrorOf(ELOOP);
    std::error_code error;
    const std::filesystem::path next = std::filesystem::read_symlink(target, error);
    if (error) return error;
    if (next.empty()) return ErrorOf(ENOENT);
    if (next.is_absolute()) {
      target = next.native();
    } else {
      // Relative to the folder that holds the link.
      const std::size_t slash = target.rfind('/');
      target = (slash == std::string::npos ? std::string() : target.substr(0, slash + 1)) + next.native();
    }
  }
}

std::error_code WriteFileContent(const std::filesystem::path& path, std::string_view bytes,
                                 const WriteOptions& options) {
  const std::string_view pieces[] = {bytes};
  return WriteFileContent(path, std::span<const std::string_view>(pieces), options);
}

std::error_code WriteFileContent(const std::filesystem::path& path, std::span<const std::string_view> pieces,
                                 const WriteOptions& options) {
  std::string target;
  if (const std::error_code error = FinalTarget(path, target)) return error;
  std::size_t length = 0;
  for (const std::string_view piece : pieces) length += piece.size();

  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  if (exists && !S_ISREG(existing.st_mode)) return WriteToStream(target, pieces, options);
  // Replacing the file by renaming would get round its read-only flag; the flag holds for root too.
  if (exists && (existing.st_mode & S_IWUSR) == 0) return ErrorOf(EACCES);
  if (exists && (existing.st_nlink > 1 || existing.st_uid != ::geteuid())) {
    return WriteInPlace(target, pieces, length, options.progress);
  }

  std::string tempPath;
  const mode_t mode = exists ? (existing.st_mode & 07777) : 0666;
  const int fd = OpenTemporaryBeside(target, mode, exists, tempPath);
  if (fd < 0) return FolderRefused(errno) ? WriteInPlace(target, pieces, length, options.progress) : ErrorOf(errno);

  int failure = WritePieces(fd, pieces, std::chrono::milliseconds::max(), options.progress);
  if (failure == 0 && ::fsync(fd) != 0) failure = errno;
  if (failure != 0) {
    ::unlink(tempPath.c_str());
    return Close(fd, failure);
  }
  // Renamed while still open and locked: a cleaner must not take it between closing and renaming.
  if (::rename(tempPath.c_str(), target.c_str()) != 0) {
    const int number = errno;
    ::unlink(tempPath.c_str());
    ::close(fd);
    return FolderRefused(number) ? WriteInPlace(target, pieces, length, options.progress) : ErrorOf(number);
  }
  return Close(fd, 0);
}

void RemoveStaleTemporaryFiles(const std::filesystem::path& folder) {
  DIR* listing = ::opendir(folder.c_str());
  if (listing == nullptr) return;
  // Gathered first: entries removed while the listing is read may make it skip others.
  std::vector<std::string> names;
  try {
    while (const dirent* entry = ::readdir(listing)) {
      if (IsTemporaryName(entry->d_name)) names.emplace_back(entry->d_name);
    }
  } catch (const std::exception&) {
  }
  timespec now {};
  ::clock_gettime(CLOCK_REALTIME, &now);
  for (const std::string& name : names) RemoveIfStale(::dirfd(listing), name.c_str(), now.tv_sec);
  ::closedir(listing);
}

}  // namespace glyphwell
