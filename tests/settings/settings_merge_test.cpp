#include "settings/settings_merge.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace glyphwell {
namespace {

namespace fs = std::filesystem;

std::string Content(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Copies of the program as child processes, all let go at the same instant.
class Copies {
 public:
  Copies() {
    if (::pipe(go_) != 0) go_[0] = go_[1] = -1;
  }
  ~Copies() { Release(); }
  // The child waits for the release, runs body and ends with its result.
  void Start(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
      ::alarm(60);  // one that hangs fails the test instead of holding it
      ::close(go_[1]);
      char byte;
      while (::read(go_[0], &byte, 1) < 0) {
      }
      ::_exit(body());
    }
    children_.push_back(child);
  }
  void Release() {
    for (int& end : go_) {
      if (end >= 0) ::close(end);
      end = -1;
    }
  }
  // How many ended with 0.
  int Succeeded() {
    Release();
    int succeeded = 0;
    for (const pid_t child : children_) {
      int status = 0;
      if (::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0) ++succeeded;
    }
    children_.clear();
    return succeeded;
  }

 private:
  int go_[2];
  std::vector<pid_t> children_;
};

class SaveMergedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("glyphwell_save_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "a");
    fs::create_directories(folder_ / "b");
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path folder_;
};

// Two copies of the program on one file: this one saves after the other has.
TEST(MergeSave, KeepsWhatAnotherCopyChangedUnlessThisOneChangedItToo) {
  struct Case {
    const char* name;
    const char* atLoad;   // the file's value when this copy started
    const char* applied;  // what this copy would have written then
    const char* now;      // the file's value at this copy's save
    const char* save;     // what this copy writes
    const char* expected;
  };
  const Case cases[] = {
      {"nobody changed it", "1", "1", "1", "1", "1"},
      {"this copy changed it", "1", "1", "1", "0", "0"},
      {"the other copy changed it", "1", "1", "0", "1", "0"},
      {"both changed it: the last save wins", "1", "1", "0", "1.0", "1.0"},
      {"loaded unnormalised, untouched since: written normalised", "01", "1", "01", "1", "1"},
      {"absent at load, added by the other copy", "", "1", "0", "1", "0"},
  };
  for (const Case& c : cases) {
    ProfileDocument loaded(std::string("[General]\r\nAutoCopy=") + c.atLoad + "\r\n");
    const SettingsBaseline baseline = MakeBaseline({{"General", "AutoCopy", c.applied}}, loaded);
    ProfileDocument file(std::string("[General]\r\nAutoCopy=") + c.now + "\r\n");
    MergeSave(file, {{"General", "AutoCopy", c.save}}, baseline);
    EXPECT_EQ(file.Get("General", "AutoCopy"), c.expected) << c.name;
  }
}

TEST(MergeSave, WritesKeysThatNoBaselineKnows) {
  ProfileDocument file(std::string("[General]\r\n"));
  EXPECT_TRUE(MergeSave(file, {{"WindowPos", "XfrmMain", "15"}}, SettingsBaseline{}));
  EXPECT_EQ(file.Get("WindowPos", "XfrmMain"), "15");
}

// Two copies that end together, as at logout, each with a change of its own, saving through the
// two names of one file (one folder's settings.ini links to the other's): both changes stay, every
// time. The notes make each save take long enough for the two to overlap.
TEST_F(SaveMergedTest, CopiesSavingAtOnceKeepEachOthersChanges) {
  constexpr int kCopies = 3;
  constexpr int kRounds = 15;
  const fs::path file = folder_ / "b" / "settings.ini";
  fs::create_symlink("../b/settings.ini", folder_ / "a" / "settings.ini");
  const fs::path names[] = {folder_ / "a" / "settings.ini", file};
  std::string text = "[General]\r\n";
  std::vector<SettingEntry> atLoad;
  for (int i = 0; i < kCopies; ++i) {
    atLoad.push_back({"General", "Copy" + std::to_string(i), "0"});
    text += atLoad.back().key + "=0\r\n";
  }
  text += "[Notes]\r\n" + std::string(1 << 20, 'n') + "\r\n";

  int lost = 0;
  for (int round = 0; round < kRounds; ++round) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    const SettingsBaseline baseline = MakeBaseline(atLoad, ProfileDocument(text));
    Copies copies;
    for (int i = 0; i < kCopies; ++i) {
      std::vector<SettingEntry> save = atLoad;
      save[i].value = "1";
      copies.Start([&, save, i] { return SaveMerged(names[i % 2], save, baseline).value(); });
    }
    ASSERT_EQ(copies.Succeeded(), kCopies);
    const ProfileDocument saved(Content(file));
    for (const SettingEntry& entry : atLoad) lost += saved.Get(entry.section, entry.key) == "1" ? 0 : 1;
    ASSERT_TRUE(fs::is_symlink(names[0]));
  }
  EXPECT_EQ(lost, 0) << "changes lost in " << kRounds << " rounds";
}

// A copy that holds the lock and never lets go delays a save, and does not stop it.
TEST_F(SaveMergedTest, SavesAfterWaitingOnACopyThatHoldsTheLock) {
  const fs::path file = folder_ / "b" / "settings.ini";
  std::ofstream(file, std::ios::binary) << "[General]\r\nAutoCopy=1\r\n";
  const int holder = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  Copies copies;
  copies.Start([&] {
    return SaveMerged(file, {{"General", "AutoCopy", "0"}}, SettingsBaseline{}, std::chrono::milliseconds(50)).value();
  });
  EXPECT_EQ(copies.Succeeded(), 1);
  ::close(holder);
  EXPECT_EQ(Content(file), "[General]\r\nAutoCopy=0\r\n");
}

}  // namespace
}  // namespace glyphwell
