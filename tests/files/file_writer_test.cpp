#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <string>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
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
  std::size_t Entries() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), fs::directory_iterator())); }

  fs::path folder_;
  fs::path file_;
};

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
