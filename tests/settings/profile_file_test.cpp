#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "settings/profile_file.h"

using namespace glyphwell;
namespace fs = std::filesystem;

namespace {

// A settings file in a folder of its own, removed afterwards.
class ProfileFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("glyphwell_profile_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                           "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    file_ = folder_ / "settings.ini";
  }
  void TearDown() override {
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(folder_);
  }
  void Put(const std::string& content) {
    std::ofstream(file_, std::ios::binary) << content;
  }
  std::string Content() const {
    std::ifstream in(file_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  fs::path folder_;
  fs::path file_;
};

}  // namespace

TEST(DefaultSettings, IsTheTwentySevenLinesWithCrLf) {
  const std::string expected =
      "[General]\r\nMinimizeToTray=1\r\nOpenedTable=1\r\nAutoCopy=1\r\nSelectedItem=1\r\nASCIICopyIndex=0\r\n"
      "VKCopyIndex=0\r\nHTMLCopyIndex=0\r\n[Checkboxes]\r\nchkIMEKeys=1\r\nchkUnassigned=1\r\nchkMultiMedia=1\r\n"
      "chkVKNumbers=1\r\nchkAdditionalKeys=1\r\nchkVKNumpad=1\r\nchkVKLetters=1\r\nchkVKFunctionKeys=1\r\n"
      "chkVKControlKeys=1\r\nchkMouse=1\r\nchkVKOEM=1\r\nchkExtendedLetters=1\r\nchkExtended=1\r\nchkWhiteSpaces=0\r\n"
      "chkNumbers=1\r\nchkCapitalLetters=1\r\nchkSymbols=1\r\nchkSmallLetters=1\r\n";
  EXPECT_EQ(DefaultSettingsText(), expected);
}

TEST_F(ProfileFileTest, ReadsByTheProfileRules) {
  Put("; a comment\n"
      "[ general ]\n"
      "  OpenedTable  =  2  \r\n"
      "Quoted=\"  spaced  \"\r"
      "Single='x'\n"
      "Unbalanced=\"x'\n"
      "Equals=a=b\n"
      ";AutoCopy=1\n"
      "openedtable=3\n"
      "Long=" + std::string(300, 'z') + "\n"
      "[Other]\n"
      "AutoCopy=1\n"
      "[General]\n"
      "AutoCopy=9\n"
      "Last=end");
  struct Case { const char* section; const char* key; std::string value; };
  const Case cases[] = {
      {"General", "OpenedTable", "2"},   // trimmed, case-insensitive section, the first of duplicates
      {"GENERAL", "openedTABLE", "2"},
      {"General", "Quoted", "  spaced  "},  // a lone CR ends a line too
      {"General", "Single", "x"},
      {"General", "Unbalanced", "\"x'"},
      {"General", "Equals", "a=b"},
      {"General", "AutoCopy", ""},  // commented out here; the second [General] is never read
      {"General", "Long", std::string(254, 'z')},
      {"Other", "AutoCopy", "1"},
      {"Missing", "AutoCopy", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(GetProfileString(file_, c.section, c.key), c.value) << c.section << "/" << c.key;
  EXPECT_EQ(GetProfileString(folder_ / "absent.ini", "General", "AutoCopy"), "");
  EXPECT_FALSE(fs::exists(folder_ / "absent.ini"));
}

TEST_F(ProfileFileTest, WritesInPlaceAndKeepsEverythingElse) {
  const std::string foreign =
      "; kept comment\r\n"
      "[Foreign]\r\n"
      "Unknown = stays  \r\n"
      "[General]\r\n"
      " openedtable = 1\r\n"
      "Custom=yes\r\n"
      "\r\n"
      "; trailing note\r\n"
      "[Tail]\r\n"
      "Z=1";
  Put(foreign);
  // An existing key keeps the file's spelling of its name.
  ASSERT_TRUE(WriteProfileString(file_, "general", "OpenedTable", "3"));
  ASSERT_TRUE(WriteProfileString(file_, "General", "AutoCopy", "0"));
  ASSERT_TRUE(WriteProfileString(file_, "WindowPos", "XfrmMain", "1500"));
  EXPECT_EQ(Content(),
            "; kept comment\r\n"
            "[Foreign]\r\n"
            "Unknown = stays  \r\n"
            "[General]\r\n"
            "openedtable=3\r\n"
            "Custom=yes\r\n"
            "AutoCopy=0\r\n"
            "\r\n"
            "; trailing note\r\n"
            "[Tail]\r\n"
            "Z=1\r\n"
            "[WindowPos]\r\n"
            "XfrmMain=1500\r\n");
}

TEST_F(ProfileFileTest, LfOnlyFileKeepsItsLinesAndGainsCrLfOnlyWhereWritten) {
  Put("[General]\nOpenedTable=1\nAutoCopy=1\n");
  ASSERT_TRUE(WriteProfileString(file_, "General", "OpenedTable", "2"));
  EXPECT_EQ(Content(), "[General]\nOpenedTable=2\r\nAutoCopy=1\n");
  EXPECT_EQ(GetProfileString(file_, "General", "AutoCopy"), "1");
}

// Found by fuzzing: runs of bare CRs are empty lines, and only the written line's own end changes.
TEST_F(ProfileFileTest, BareCrLinesStayAndOnlyTheWrittenLineGainsCrLf) {
  Put("[a\r\r\r\rhhhh=old\rXN=\r\n\r[hhhh]\r\nhhhh=\r\n");
  ASSERT_TRUE(WriteProfileString(file_, "a", "hhhh", "new"));
  EXPECT_EQ(Content(), "[a\r\r\r\rhhhh=new\r\nXN=\r\n\r[hhhh]\r\nhhhh=\r\n");
  EXPECT_EQ(GetProfileString(file_, "hhhh", "hhhh"), "");
  EXPECT_EQ(GetProfileString(file_, "a", "xn"), "");
}

// A UTF-8 byte order mark hides no section from reads and stays first in the file after writes.
TEST_F(ProfileFileTest, PassesOverAByteOrderMarkAndKeepsIt) {
  const std::string mark = "\xEF\xBB\xBF";
  struct Case {
    std::string file;
    const char* autoCopy;  // as read
    std::string expected;  // after OpenedTable=3 is written
  };
  const Case cases[] = {
      {mark + "[General]\r\nOpenedTable=2\r\nAutoCopy=0\r\n", "0", mark + "[General]\r\nOpenedTable=3\r\nAutoCopy=0\r\n"},
      {mark + "[General]\r\nAutoCopy=0", "0", mark + "[General]\r\nAutoCopy=0\r\nOpenedTable=3\r\n"},
      {mark, "", mark + "[General]\r\nOpenedTable=3\r\n"},
      {mark + "; note", "", mark + "; note\r\n[General]\r\nOpenedTable=3\r\n"},
      // Only at the very start is it a mark; elsewhere it is a line's own bytes.
      {"\r\n" + mark + "[General]\r\nAutoCopy=0\r\n", "", "\r\n" + mark + "[General]\r\nAutoCopy=0\r\n[General]\r\nOpenedTable=3\r\n"},
  };
  for (const Case& c : cases) {
    Put(c.file);
    EXPECT_EQ(GetProfileString(file_, "General", "AutoCopy"), c.autoCopy) << c.file;
    ASSERT_TRUE(WriteProfileString(file_, "General", "OpenedTable", "3"));
    EXPECT_EQ(Content(), c.expected);
  }
}

TEST_F(ProfileFileTest, CreatesAMissingFile) {
  ASSERT_TRUE(WriteProfileString(file_, "General", "OpenedTable", "2"));
  EXPECT_EQ(Content(), "[General]\r\nOpenedTable=2\r\n");
}

TEST_F(ProfileFileTest, KeepsPermissionsAndLeavesNoTemporaryFile) {
  Put("[General]\r\n");
  fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(WriteProfileString(file_, "General", "AutoCopy", "1"));
  EXPECT_EQ(fs::status(file_).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(ProfileFileTest, RefusesAReadOnlyFileAndAnUnwritableFolder) {
  Put("[General]\r\nAutoCopy=1\r\n");
  fs::permissions(file_, fs::perms::owner_read);
  EXPECT_FALSE(WriteProfileString(file_, "General", "AutoCopy", "0"));
  EXPECT_EQ(Content(), "[General]\r\nAutoCopy=1\r\n");

  fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write);
  fs::remove(file_);
  fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
  const bool bypassed = [&] {  // root writes into any folder; the refusal can only be seen as a user
    std::ofstream probe(folder_ / "probe");
    return static_cast<bool>(probe);
  }();
  if (bypassed) GTEST_SKIP() << "running with rights that ignore folder permissions";
  EXPECT_FALSE(WriteProfileString(file_, "General", "AutoCopy", "0"));
  EXPECT_FALSE(fs::exists(file_));
}

// Many changes made on one parse and written once give the very bytes that writing them one at a
// time gives: new keys after the last key of their section, in the order made; a key set twice;
// new sections at the end; a last line without its end.
TEST_F(ProfileFileTest, ManyChangesOnOneParseEqualOneWriteEach) {
  struct Change {
    const char* section;
    const char* key;
    const char* value;
  };
  const std::vector<Change> changes = {
      {"General", "AutoCopy", "0"},  {"General", "NewA", "1"},       {"WindowPos", "XfrmMain", "15"},
      {"general", "newa", "2"},      {"General", "NewB", "3"},       {"WindowPos", "YfrmMain", "30"},
      {"Tail", "Z", "1"},            {"Tail", "Added", "x"},         {"General", "OpenedTable", "1"},
  };
  const char* fixtures[] = {
      "",
      "[General]\r\nOpenedTable=1\r\nAutoCopy=1\r\n; note\r\n\r\n[Tail]\r\nZ=0",
      "[General]",
      "[Tail]\nZ=1\n[General]\r\n[General]\r\nAutoCopy=7\r\n",
      "junk line\r\n[General]\r\nAutoCopy=1\r\n[Tail]\r\n; nothing\r",
  };
  for (const char* fixture : fixtures) {
    Put(fixture);
    for (const Change& change : changes) ASSERT_TRUE(WriteProfileString(file_, change.section, change.key, change.value));
    const std::string oneByOne = Content();

    ProfileDocument document(fixture);
    for (const Change& change : changes) document.Set(change.section, change.key, change.value);
    std::string whole;
    for (std::string_view piece : document.Pieces()) whole += piece;
    EXPECT_EQ(whole, oneByOne) << fixture;
    for (const Change& change : changes) {
      EXPECT_EQ(document.Get(change.section, change.key), GetProfileString(file_, change.section, change.key)) << fixture;
    }
  }
}

TEST(ProfileDocument, SurvivesBeingMovedAndKnowsWhenNothingChanged) {
  ProfileDocument moved(std::string("[G]\r\nK=1\r\n"));  // short enough to live inside the string
  ProfileDocument document = std::move(moved);
  EXPECT_EQ(document.Get("g", "k"), "1");
  EXPECT_FALSE(document.Set("G", "K", "1"));
  EXPECT_FALSE(document.Changed());
  EXPECT_TRUE(document.Set("G", "K", "2"));
  EXPECT_EQ(document.Get("G", "K"), "2");
}

// A key whose value already stands in the file needs no write, so that showing the same table
// again does not rewrite a file of any size; a value spelled otherwise does.
TEST(ProfileDocument, ChangesOnlyWhereTheValueDiffers) {
  struct Case {
    const char* file;
    bool changed;  // by OpenedTable=1
  };
  const Case cases[] = {
      {"[General]\r\nOpenedTable=1\r\n", false},
      {"[General]\nOpenedTable=1\n", false},
      {"[General]\r\n  openedtable =\t1  \r", false},
      {"[General]\r\nOpenedTable=1", false},
      {"[General]\r\nOpenedTable=2\r\n", true},
      {"[General]\r\nOpenedTable=01\r\n", true},
      {"[General]\r\nOpenedTable=\"1\"\r\n", true},
      {"[General]\r\nOpenedTable=\r\n", true},
      {"[General]\r\n", true},
  };
  for (const Case& c : cases) {
    ProfileDocument document{std::string(c.file)};
    EXPECT_EQ(document.Set("General", "OpenedTable", "1"), c.changed) << c.file;
    EXPECT_EQ(document.Changed(), c.changed) << c.file;
  }
}

// Only a regular file is read; what could block or never end is refused without being opened.
TEST_F(ProfileFileTest, ReadsOnlyRegularFiles) {
  ASSERT_EQ(::mkfifo((folder_ / "fifo").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", folder_ / "zero");
  fs::create_directory(folder_ / "dir");
  Put("[General]\r\nAutoCopy=0\r\n");
  EXPECT_EQ(ReadRegularFile(folder_ / "fifo").error, std::errc::no_such_device);
  EXPECT_EQ(ReadRegularFile(folder_ / "zero").error, std::errc::no_such_device);
  EXPECT_EQ(ReadRegularFile(folder_ / "dir").error, std::errc::is_a_directory);
  EXPECT_EQ(ReadRegularFile(folder_ / "missing").error, std::errc::no_such_file_or_directory);
  EXPECT_EQ(ReadRegularFile(file_).bytes, "[General]\r\nAutoCopy=0\r\n");
  // Read as settings, each is an empty file; written, each is refused and stays as it was.
  for (const char* odd : {"fifo", "zero", "dir"}) {
    EXPECT_EQ(GetProfileString(folder_ / odd, "General", "AutoCopy"), "") << odd;
    EXPECT_FALSE(WriteProfileString(folder_ / odd, "General", "AutoCopy", "1")) << odd;
  }
  EXPECT_TRUE(fs::is_fifo(folder_ / "fifo"));
  EXPECT_TRUE(fs::is_symlink(folder_ / "zero"));
}
