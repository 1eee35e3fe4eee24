#include "settings/settings_merge.h"

#include <gtest/gtest.h>

namespace glyphwell {
namespace {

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

}  // namespace
}  // namespace glyphwell
