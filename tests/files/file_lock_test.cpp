#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/file_lock.h"
#include "files/file_writer.h"

using namespace glyphwell;
namespace fs = std::filesystem;

namespace {

class FileLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("glyphwell_lock_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    file_ = folder_ / "settings.ini";
    std::ofstream(file_) << "[General]\r\n";
  }
  void TearDown() override { fs::remove_all(folder_); }
  // Whether the file the name leads to is locked by anyone else now.
  static bool LockedElsewhere(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return locked;
  }
  fs::path folder_;
  fs::path file_;
};

constexpr std::chrono::milliseconds kNoWait{0};

}  // namespace

// Every name of one file shares its lock; what is no regular file, or not there, takes none.
TEST_F(FileLockTest, IsOneLockForEveryNameOfTheFile) {
  fs::create_symlink("settings.ini", folder_ / "link");
  fs::create_symlink("link", folder_ / "chain");
  fs::create_directories(folder_ / "other");
  fs::create_symlink("../settings.ini", folder_ / "other" / "settings.ini");
  ASSERT_EQ(::mkfifo((folder_ / "fifo").c_str(), 0600), 0);
  for (const char* name : {"settings.ini", "link", "chain", "other/settings.ini"}) {
    SCOPED_TRACE(name);
    std::optional<FileLock> held(std::in_place, folder_ / name, kNoWait);
    ASSERT_TRUE(held->Held());
    EXPECT_TRUE(LockedElsewhere(file_));
    for (const char* other : {"settings.ini", "link", "chain", "other/settings.ini"}) {
      EXPECT_FALSE(FileLock(folder_ / other, kNoWait).Held()) << other;
    }
    held.reset();
    EXPECT_FALSE(LockedElsewhere(file_));
  }
  for (const char* odd : {"fifo", "missing", "other"}) EXPECT_FALSE(FileLock(folder_ / odd, kNoWait).Held()) << odd;
}

// A save replaces the file by renaming a new one over it: a copy that waited on the old file must
// lock the new one, or it would run alongside whoever locked the new one meanwhile.
TEST_F(FileLockTest, LocksTheNewFileAfterWaitingOnTheOneItReplaced) {
  std::optional<FileLock> first(std::in_place, file_, kNoWait);
  ASSERT_TRUE(first->Held());
  enum { kWaiting, kHeld, kNotHeld };
  std::atomic<int> state{kWaiting};
  std::atomic<bool> release{false};
  std::thread waiting([&] {
    const FileLock lock(file_, std::chrono::seconds(30));
    state = lock.Held() ? kHeld : kNotHeld;
    while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  });
  ASSERT_FALSE(WriteFileContent(file_, "[General]\r\nAutoCopy=0\r\n"));
  const int newcomer = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(::flock(newcomer, LOCK_EX | LOCK_NB), 0);
  first.reset();
  // Given time to take the old file's lock, the waiting copy must still be waiting.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(state, kWaiting);
  ::close(newcomer);
  for (int i = 0; i < 30'000 && state == kWaiting; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(state, kHeld);
  EXPECT_TRUE(LockedElsewhere(file_));
  release = true;
  waiting.join();
}
