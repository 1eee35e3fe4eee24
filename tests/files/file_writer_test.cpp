#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <linux/fs.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include "files/file_writer.h"

using namespace glyphwell;
namespace fs = std::filesystem;

namespace {

// A target file in a folder of its own, removed afterwards.
class FileWriterTest : public ::testing::Test {
 public:  // the case table arranges through these
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("glyphwell_writer_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    file_ = folder_ / "target.txt";
  }
  void TearDown() override {
    for (const fs::path& point : mounts_) ::umount2(point.c_str(), MNT_DETACH);
    mounts_.clear();
    SetImmutable(folder_, false);
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(folder_);
  }
  void Put(const fs::path& path, const std::string& content) { std::ofstream(path, std::ios::binary) << content; }
  static std::string Content(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  static struct stat Stat(const fs::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info;
  }
  static bool SetImmutable(const fs::path& path, bool on) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
      flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
  }
  // Makes the folder take no new entry: its bits stop a user, root needs the immutable flag.
  bool RefuseNewFiles() {
    if (::geteuid() == 0) SetImmutable(folder_, true);
    else fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
    std::ofstream probe(folder_ / "probe");
    return !probe;
  }
  std::size_t Entries() const { return Entries(folder_); }
  static std::size_t Entries(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
  }
  // A 16 KiB disk of its own, or an empty path where mounting is not permitted here.
  fs::path MountSmallDisk(const std::string& name) {
    const fs::path point = folder_ / name;
    fs::create_directories(point);
    if (::mount("tmpfs", point.c_str(), "tmpfs", 0, "size=16k") != 0) return {};
    mounts_.push_back(point);
    return point;
  }
  static void SetAge(const fs::path& path, std::chrono::seconds age) {
    const timespec then{::time(nullptr) - static_cast<time_t>(age.count()), 0};
    const timespec times[2] = {then, then};
    ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
  }

  fs::path folder_;
  fs::path file_;
  std::vector<fs::path> mounts_;
};

// Runs `body` in a child process, whose exit code ExitCode gives; -1 where it ended otherwise
// (killed, or stuck until the alarm), so that a write that hangs fails the test instead of holding it.
pid_t InChild(const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::alarm(60);
    ::_exit(body());
  }
  return child;
}
int ExitCode(pid_t child) {
  int status = 0;
  if (child <= 0 || ::waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
int ExitCodeInChild(const std::function<int()>& body) { return ExitCode(InChild(body)); }

// Reads a pipe to its end, pausing after each read as told, and gives what came.
std::string Drain(int fd, std::chrono::milliseconds pause) {
  std::string got;
  char buffer[32 * 1024];
  for (;;) {
    pollfd ready{fd, POLLIN, 0};
    ::poll(&ready, 1, 60'000);
    const ssize_t read = ::read(fd, buffer, sizeof buffer);
    if (read == 0) return got;
    if (read < 0 && errno != EAGAIN && errno != EINTR) return got;
    if (read > 0) {
      got.append(buffer, static_cast<std::size_t>(read));
      std::this_thread::sleep_for(pause);
    }
  }
}

// Lets a test see EPIPE as the program does, which ignores SIGPIPE.
class IgnoringSigpipe {
 public:
  IgnoringSigpipe() : before_(std::signal(SIGPIPE, SIG_IGN)) {}
  ~IgnoringSigpipe() { std::signal(SIGPIPE, before_); }

 private:
  void (*before_)(int);
};

// Bytes that differ from their neighbours, so that a piece written twice or out of place shows.
std::string Patterned(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('!' + i % 89);
  return bytes;
}

std::string Joined(std::span<const std::string_view> pieces) {
  std::string whole;
  for (const std::string_view piece : pieces) whole += piece;
  return whole;
}

const std::string kOld(5000, 'o');  // longer than the new content: none of it may remain
const std::string kNew = "new content\r\n";

}  // namespace

TEST_F(FileWriterTest, ReplacesTheFileWholeAndKeepsItsPermissions) {
  Put(file_, kOld);
  fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const ino_t before = Stat(file_).st_ino;
  ASSERT_FALSE(WriteFileContent(file_, kNew));
  EXPECT_EQ(Content(file_), kNew);
  EXPECT_NE(Stat(file_).st_ino, before);
  EXPECT_EQ(fs::status(file_).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Entries(), 1u);
}

// Where a new file beside the target cannot be made, or would undo what the target is (one of
// several names, another's file), the target is written where it stands and keeps what it was.
TEST_F(FileWriterTest, WritesInPlaceWhereReplacingCannotOrMustNot) {
  struct Case {
    const char* name;
    std::function<bool(FileWriterTest&)> arrange;  // false: not possible here
    std::size_t entries;
  };
  const Case cases[] = {
      {"folder refuses new files", [](FileWriterTest& t) { return t.RefuseNewFiles(); }, 1},
      {"second hard link", [](FileWriterTest& t) { fs::create_hard_link(t.file_, t.folder_ / "link"); return true; }, 2},
      {"another owner's file", [](FileWriterTest& t) { return ::geteuid() == 0 && ::chown(t.file_.c_str(), 65534, 65534) == 0; }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Put(file_, kOld);
    fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    if (!c.arrange(*this)) {
      std::cout << "skipped here: " << c.name << "\n";
      continue;
    }
    const struct stat before = Stat(file_);
    ASSERT_FALSE(WriteFileContent(file_, kNew));
    EXPECT_EQ(Content(file_), kNew);
    const struct stat after = Stat(file_);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(Entries(), c.entries);
    if (c.entries == 2) {
      EXPECT_EQ(Content(folder_ / "link"), kNew);
    }
  }
}

TEST_F(FileWriterTest, WritesAPipeAsItStands) {
  const fs::path pipe = folder_ / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  ASSERT_FALSE(WriteFileContent(pipe, kNew));
  std::string got(64, '\0');
  const ssize_t read = ::read(reader, got.data(), got.size());
  ::close(reader);
  EXPECT_EQ(got.substr(0, read > 0 ? static_cast<std::size_t>(read) : 0), kNew);
  EXPECT_TRUE(S_ISFIFO(Stat(pipe).st_mode));
  EXPECT_EQ(Entries(), 1u);
}

TEST_F(FileWriterTest, RefusesAReadOnlyFileAndAMissingOneInARefusingFolder) {
  Put(file_, kOld);
  fs::permissions(file_, fs::perms::owner_read | fs::perms::group_read);
  EXPECT_EQ(WriteFileContent(file_, kNew), std::error_code(EACCES, std::system_category()));
  EXPECT_EQ(Content(file_), kOld);

  fs::permissions(file_, fs::perms::owner_write, fs::perm_options::add);
  fs::remove(file_);
  if (!RefuseNewFiles()) GTEST_SKIP() << "no way to make the folder refuse new files here";
  EXPECT_TRUE(WriteFileContent(file_, kNew));
  EXPECT_EQ(Entries(), 0u);
}

// A write that fails for want of room leaves the old file whole, whichever way it was to be written.
TEST_F(FileWriterTest, KeepsTheOldContentWhenTheDiskIsFull) {
  const std::string old(4096, 'o');
  const std::string larger(3 * 4096, 'n');
  struct Case {
    const char* name;
    bool linked;
    bool writeOnly;  // the writer may not read the old bytes, so nothing could be put back
  };
  const Case cases[] = {
      {"lone file: replaced", false, false},
      {"second hard link: written in place", true, false},
      {"second hard link, write-only for its owner: written in place", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path disk = MountSmallDisk("disk" + std::to_string(&c - cases));
    if (disk.empty()) GTEST_SKIP() << "mounting a small disk is not permitted here";
    const fs::path file = disk / "table.csv";
    Put(file, old);
    if (c.linked) fs::create_hard_link(file, disk / "link");
    if (c.writeOnly && (::chown(file.c_str(), 65534, 65534) != 0 || ::chmod(file.c_str(), 0200) != 0)) {
      std::cout << "skipped here: " << c.name << "\n";
      continue;
    }
    Put(disk / "filler", std::string(16 * 1024, 'f'));  // takes what is left, then stops short
    struct statvfs space {};
    ASSERT_EQ(::statvfs(disk.c_str(), &space), 0);
    ASSERT_EQ(space.f_bavail, 0u);

    const int error = ExitCodeInChild([&] {
      if (c.writeOnly && ::setuid(65534) != 0) return 255;
      return WriteFileContent(file, larger).value();
    });
    EXPECT_EQ(error, ENOSPC);
    EXPECT_EQ(Content(file), old);
    EXPECT_EQ(Entries(disk), c.linked ? 3u : 2u);
    if (c.linked) {
      EXPECT_EQ(Content(disk / "link"), old);
    }
    if (c.linked && !c.writeOnly) {
      // A content that needs no more room than the old one still goes in on the full disk.
      ASSERT_FALSE(WriteFileContent(file, kNew));
      EXPECT_EQ(Content(disk / "link"), kNew);
    }
  }
}

// The same fault where no disk can be filled: a file size limit stops the write halfway through.
TEST_F(FileWriterTest, KeepsTheOldContentWhenTheWriteStopsHalfway) {
  const std::string old(4096, 'o');
  const std::string larger(3 * 4096, 'n');
  for (const bool linked : {true, false}) {
    SCOPED_TRACE(linked ? "second hard link: written in place" : "lone file: replaced");
    TearDown();
    SetUp();
    Put(file_, old);
    if (linked) fs::create_hard_link(file_, folder_ / "link");
    const int error = ExitCodeInChild([&] {
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{2 * 4096, 2 * 4096};
      ::setrlimit(RLIMIT_FSIZE, &limit);
      return WriteFileContent(file_, larger).value();
    });
    EXPECT_EQ(error, EFBIG);
    EXPECT_EQ(Content(file_), old);
    EXPECT_EQ(Entries(), linked ? 2u : 1u);
    if (linked) {
      EXPECT_EQ(Content(folder_ / "link"), old);
    }
  }
}

// A link is written through to the file at the end of its chain and stays a link, made or not;
// a chain that leads nowhere it can follow is an error and every name stays as it was.
TEST_F(FileWriterTest, WritesThroughLinksAndRefusesChainsItCannotFollow) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> links;  // name -> what it names, made in order
    int error;
    const char* written;  // the file that takes the content, relative to the folder
  };
  const Case cases[] = {
      {"chain to the file", {{"a", "b"}, {"b", "target.txt"}}, 0, "target.txt"},
      {"dangling link", {{"a", "made.txt"}}, 0, "made.txt"},
      {"chain ending in a folder's missing file", {{"a", "sub/b"}, {"sub/b", "../sub/made.txt"}}, 0, "sub/made.txt"},
      {"loop a -> b -> a", {{"a", "b"}, {"b", "a"}}, ELOOP, nullptr},
      {"link to itself", {{"a", "a"}}, ELOOP, nullptr},
      {"link through a file", {{"a", "target.txt/x"}}, ENOTDIR, nullptr},
      {"link into a missing folder", {{"a", "absent/x"}}, ENOENT, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Put(file_, kOld);
    fs::create_directory(folder_ / "sub");
    for (const auto& [name, to] : c.links) fs::create_symlink(to, folder_ / name);
    const std::size_t entries = Entries() + Entries(folder_ / "sub");

    EXPECT_EQ(WriteFileContent(folder_ / "a", kNew).value(), c.error);
    for (const auto& [name, to] : c.links) {
      std::error_code notALink;
      EXPECT_EQ(fs::read_symlink(folder_ / name, notALink), to) << name;
    }
    if (c.written) {
      EXPECT_EQ(Content(folder_ / c.written), kNew);
      EXPECT_EQ(Content(folder_ / "a"), kNew);
    }
    const bool throughToTarget = c.written && std::string_view(c.written) == "target.txt";
    if (!throughToTarget) {
      EXPECT_EQ(Content(file_), kOld);
    }
    const bool made = c.written && !throughToTarget;
    EXPECT_EQ(Entries() + Entries(folder_ / "sub"), entries + (made ? 1 : 0));
  }
}

TEST_F(FileWriterTest, ReplacesAFileWhoseNameIsAsLongAsTheFolderAllows) {
  const fs::path file = folder_ / (std::string(NAME_MAX - 4, 'n') + ".csv");
  Put(file, kOld);
  const ino_t before = Stat(file).st_ino;
  ASSERT_FALSE(WriteFileContent(file, kNew));
  EXPECT_EQ(Content(file), kNew);
  EXPECT_NE(Stat(file).st_ino, before);
  EXPECT_EQ(Entries(), 1u);
}

TEST_F(FileWriterTest, RemovesOnlyStaleTemporaryFilesThatNoWriteHolds) {
  enum Kind { kStale, kHeld, kFresh, kFolder, kLink };
  struct Case {
    const char* name;
    Kind kind;
    bool removed;
  };
  const Case cases[] = {
      {".glyphwell-a1B2c3.tmp", kStale, true},
      {".settings.ini.123456.tmp", kStale, true},  // as earlier versions named theirs
      {".settings.ini.7.tmp", kStale, true},
      {".glyphwell-Held01.tmp", kHeld, false},    // a write still has it open
      {".glyphwell-Fresh1.tmp", kFresh, false},   // made a moment ago: perhaps not locked yet
      {".glyphwell-notes.txt", kStale, false},
      {".glyphwell-a1B2c.tmp", kStale, false},
      {".glyphwell-a1B2c3d.tmp", kStale, false},
      {".glyphwell-a1-2c3.tmp", kStale, false},
      {".settings.ini.1234567.tmp", kStale, false},
      {".settings.ini..tmp", kStale, false},
      {".settings.ini.12a.tmp", kStale, false},
      {".table.csv.123456.tmp", kStale, false},  // an earlier export's: beside someone else's files
      {"settings.ini", kStale, false},
      {".settings.ini.tmp", kFolder, false},
      {".settings.ini.42.tmp", kFolder, false},
      {".glyphwell-Link01.tmp", kLink, false},
  };
  const fs::path linked = folder_ / "linked.txt";
  Put(linked, kOld);
  SetAge(linked, std::chrono::hours(1));
  int held = -1;
  for (const Case& c : cases) {
    const fs::path path = folder_ / c.name;
    if (c.kind == kFolder) fs::create_directory(path);
    else if (c.kind == kLink) fs::create_symlink(linked, path);
    else Put(path, kOld);
    if (c.kind != kFresh) SetAge(path, std::chrono::hours(1));
    if (c.kind == kHeld) {
      held = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
      ASSERT_EQ(::flock(held, LOCK_EX), 0);
    }
  }

  RemoveStaleTemporaryFiles(folder_);
  ::close(held);
  for (const Case& c : cases) {
    EXPECT_EQ(fs::exists(fs::symlink_status(folder_ / c.name)), !c.removed) << c.name;
  }
  EXPECT_EQ(Content(linked), kOld);
  RemoveStaleTemporaryFiles(folder_ / "missing");  // best effort: nothing to report, nothing thrown
}

// A write killed before its rename leaves its temporary behind: the cleaner spares it while the
// writer lives and holds it, and removes it once the writer is gone.
TEST_F(FileWriterTest, ClearsTheTemporaryOfAKilledWriteOnceNothingHoldsIt) {
  Put(file_, kOld);
  // Ended by the test, or at the latest when it leaves, by whatever way.
  struct Writer {
    pid_t pid = ::fork();
    void Kill() {
      if (pid <= 0) return;
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
      pid = -1;
    }
    ~Writer() { Kill(); }
  } writer;
  if (writer.pid == 0) {
    ::alarm(60);
    // The file size limit's signal stops the writer in the middle of writing its temporary.
    std::signal(SIGXFSZ, [](int) { ::raise(SIGSTOP); });
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::_exit(WriteFileContent(file_, std::string(3 * 4096, 'n')).value());
  }
  ASSERT_GT(writer.pid, 0);
  int status = 0;
  ASSERT_EQ(::waitpid(writer.pid, &status, WUNTRACED), writer.pid);
  ASSERT_TRUE(WIFSTOPPED(status));
  std::vector<fs::path> temporaries;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
    if (entry.path() != file_) temporaries.push_back(entry.path());
  }
  ASSERT_EQ(temporaries.size(), 1u);
  SetAge(temporaries[0], std::chrono::hours(1));

  RemoveStaleTemporaryFiles(folder_);
  EXPECT_TRUE(fs::exists(temporaries[0]));
  writer.Kill();
  RemoveStaleTemporaryFiles(folder_);
  EXPECT_FALSE(fs::exists(temporaries[0]));
  EXPECT_EQ(Content(file_), kOld);
}

TEST_F(FileWriterTest, GivesUpOnAPipeWhoseReaderStalls) {
  const fs::path pipe = folder_ / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_EQ(ExitCodeInChild([&] { return WriteFileContent(pipe, kNew).value(); }), ENXIO);  // nobody reads at all
  const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);  // and never reads
  ASSERT_GE(reader, 0);
  const std::string larger(1 << 20, 'n');  // more than the pipe holds
  const int error = ExitCodeInChild(
      [&] { return WriteFileContent(pipe, larger, {.stallLimit = std::chrono::milliseconds(200)}).value(); });
  ::close(reader);
  EXPECT_EQ(error, ETIMEDOUT);
}

TEST_F(FileWriterTest, EndsWithAnErrorWhenThePipeReaderGoesAway) {
  const IgnoringSigpipe ignoring;
  const fs::path pipe = folder_ / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  std::thread readsALittle([reader] {
    pollfd ready{reader, POLLIN, 0};
    ::poll(&ready, 1, 60'000);
    char some[100];
    [[maybe_unused]] const ssize_t read = ::read(reader, some, sizeof some);
    ::close(reader);
  });
  const std::error_code error = WriteFileContent(pipe, std::string(1 << 20, 'n'));
  readsALittle.join();
  EXPECT_EQ(error, std::error_code(EPIPE, std::system_category()));
}

// A reader that keeps taking bytes gets them all, however long the whole takes: only a stall ends the write.
TEST_F(FileWriterTest, DeliversEveryByteToAPipeReaderThatKeepsTaking) {
  const std::string big = Patterned(1 << 20);
  const std::string_view pieces[] = {"head\n", big, "", "tail\n"};
  struct Case {
    const char* name;
    std::chrono::milliseconds pause;  // after each read of 32 KiB
    std::chrono::milliseconds stallLimit;
  };
  const Case cases[] = {
      {"reader drains at once", std::chrono::milliseconds(0), std::chrono::seconds(5)},
      // 32 pauses at the least: the whole outlasts the limit many times over any one pause.
      {"reader pauses between reads", std::chrono::milliseconds(40), std::chrono::seconds(1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path pipe = folder_ / "pipe";
    fs::remove(pipe);
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    const pid_t writer = InChild([&] { return WriteFileContent(pipe, pieces, {.stallLimit = c.stallLimit}).value(); });
    const std::string got = Drain(reader, c.pause);  // to the end: when the writer closes or dies
    ::close(reader);
    EXPECT_EQ(ExitCode(writer), 0);
    EXPECT_TRUE(got == Joined(pieces)) << "got " << got.size() << " bytes";
  }
}

// Empty pieces, one larger than a single write takes, and more of them than one call hands over.
TEST_F(FileWriterTest, WritesPiecesOneAfterAnother) {
  const std::string big = Patterned(300 * 1024);
  const std::string letters = Patterned(200);
  std::vector<std::string_view> pieces = {"", "head\n", big};
  for (std::size_t i = 0; i < letters.size(); ++i) pieces.push_back(std::string_view(letters).substr(i, 1));
  pieces.insert(pieces.end(), {"", "tail\n", ""});
  for (const bool linked : {false, true}) {
    SCOPED_TRACE(linked ? "second hard link: written in place" : "lone file: replaced");
    TearDown();
    SetUp();
    Put(file_, kOld);
    if (linked) fs::create_hard_link(file_, folder_ / "link");
    ASSERT_FALSE(WriteFileContent(file_, pieces));
    EXPECT_TRUE(Content(file_) == Joined(pieces));
    ASSERT_FALSE(WriteFileContent(file_, std::span<const std::string_view>()));
    EXPECT_EQ(Content(file_), "");
    if (linked) {
      EXPECT_EQ(Content(folder_ / "link"), "");
    }
  }
}
