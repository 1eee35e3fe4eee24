/*
 * These tests check the table that sorts codes into categories, one checkbox per category, and the
 * functions that turn checkbox states into a table's code list and its marks. AllBoxes gives every
 * category's box the same state. CountByCode counts, for each code, how many categories of one
 * group cover it. A map of N keys, each counted once, shows that the group's ranges never overlap
 * and that no code is missed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "tables/categories.h"

namespace glyphwell {
namespace {

BoxStates AllBoxes(int state) {
  BoxStates boxes;
  for (const Category& c : Categories()) boxes.emplace(std::string(c.box), state);
  return boxes;
}

std::map<int, int> CountByCode(CategoryGroup group) {
  std::map<int, int> counts;
  for (const Category& c : Categories()) {
    if (c.group != group) continue;
    for (CodeRange r : c.ranges) {
      // Range ends are inclusive, so a range with first 32 and last 47 counts 16 codes.
      for (int code = r.first; code <= r.last; ++code) ++counts[code];
    }
  }
  return counts;
}

TEST(Categories, CharacterGroupCoversEveryCodeOnce) {
  const auto counts = CountByCode(CategoryGroup::Character);
  // The character group must reach 256 distinct codes.
  ASSERT_EQ(counts.size(), 256u);
  for (auto [code, count] : counts) EXPECT_EQ(count, 1) << code;
}

TEST(Categories, KeyGroupCoversOneTo254Without108Once) {
  const auto counts = CountByCode(CategoryGroup::Key);
  // The key group covers codes 1 to 254, less 108, which makes 253 codes.
  EXPECT_EQ(counts.size(), 253u);
  for (auto [code, count] : counts) EXPECT_EQ(count, 1) << code;
  EXPECT_FALSE(counts.contains(0));
  EXPECT_FALSE(counts.contains(108));
  EXPECT_FALSE(counts.contains(255));
}

TEST(Categories, InitialStatesGiveTheStartingTables) {
  const BoxStates boxes = InitialBoxStates();
  const auto ascii = TableCodes(TableKind::Ascii, boxes);
  EXPECT_EQ(ascii.size(), 224u);
  EXPECT_EQ(TableCodes(TableKind::Html, boxes), ascii);
  EXPECT_EQ(TableCodes(TableKind::VirtualKey, boxes).size(), 253u);
  // Walk order: the symbols' ranges first, then the numbers, then the small letters.
  const std::vector<Code> head(ascii.begin(), ascii.begin() + 44);
  std::vector<Code> expected;
  for (int c = 32; c <= 47; ++c) expected.push_back(static_cast<Code>(c));
  for (int c = 58; c <= 64; ++c) expected.push_back(static_cast<Code>(c));
  for (int c = 91; c <= 96; ++c) expected.push_back(static_cast<Code>(c));
  for (int c = 123; c <= 126; ++c) expected.push_back(static_cast<Code>(c));
  expected.push_back(247);
  for (int c = 48; c <= 57; ++c) expected.push_back(static_cast<Code>(c));
  EXPECT_EQ(head, expected);
  EXPECT_EQ(ascii[44], 97);
}

TEST(Categories, WhiteSpacesReachTheAsciiTableOnly) {
  const BoxStates boxes = AllBoxes(1);
  EXPECT_EQ(TableCodes(TableKind::Ascii, boxes).size(), 256u);
  EXPECT_EQ(TableCodes(TableKind::Html, boxes).size(), 224u);
  const auto marks = MarkedCodes(TableKind::Html, boxes);
  EXPECT_EQ(std::count(marks.begin(), marks.begin() + 32, true), 0);
}

TEST(Categories, OnlyStateOneChooses) {
  BoxStates boxes = AllBoxes(1);
  boxes["chkNumbers"] = 2;  // grayed
  boxes.erase("chkSymbols");  // missing counts as unticked
  const auto codes = TableCodes(TableKind::Ascii, boxes);
  // The grayed numbers box (state 2) drops its 10 codes and the missing symbols box drops its 34,
  // leaving 212.
  EXPECT_EQ(codes.size(), 256u - 10u - 34u);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), Code{48}), 0);
  // With every box at 0, the keys table is empty and no ASCII code is marked.
  EXPECT_TRUE(TableCodes(TableKind::VirtualKey, AllBoxes(0)).empty());
  const auto none = MarkedCodes(TableKind::Ascii, AllBoxes(0));
  EXPECT_EQ(std::count(none.begin(), none.end(), true), 0);
}

}  // namespace
}  // namespace glyphwell
