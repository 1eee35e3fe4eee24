#include <gtest/gtest.h>

#include <algorithm>

#include "lookup/numeric_sort.h"

using namespace glyphwell;

namespace {

TEST(NumericSort, PaddedTextsSortInNumericOrderAndComeBack) {
  std::vector<std::string> cells = {"255", "5", "40", "", "0"};
  const std::size_t widest = WidestWholePart(cells);
  EXPECT_EQ(widest, 3u);
  std::vector<std::string> padded;
  for (const auto& cell : cells) padded.push_back(PadForNumericSort(cell, widest));
  EXPECT_EQ(padded, (std::vector<std::string>{"255", "005", "040", "0", "000"}));
  std::sort(padded.begin(), padded.end());
  std::vector<std::string> back;
  for (const auto& cell : padded) back.push_back(UnpadAfterNumericSort(cell));
  // Zero reads as an empty cell afterwards: the caller puts "0" back where it belongs.
  EXPECT_EQ(back, (std::vector<std::string>{"", "", "5", "40", "255"}));
}

TEST(NumericSort, FractionsPadByTheirWholePart) {
  EXPECT_EQ(WidestWholePart({"1.5", "12.25", ""}), 2u);
  EXPECT_EQ(PadForNumericSort("1.5", 2), "01.5");
  EXPECT_EQ(UnpadAfterNumericSort("01.50"), "1.5");
  EXPECT_EQ(WidestWholePart({"", ""}), 0u);
}

TEST(NumericSort, TextThatIsNoNumberFails) {
  for (const char* cell : {"A", "1x", "-", ".", "1 2"}) {
    EXPECT_THROW(WidestWholePart({"1", cell}), NumericCellError) << cell;
    EXPECT_THROW(UnpadAfterNumericSort(cell), NumericCellError) << cell;
  }
  try {
    PadForNumericSort("NULL", 3);
    FAIL();
  } catch (const NumericCellError& e) {
    EXPECT_STREQ(e.what(), "Type mismatch");
    EXPECT_EQ(e.number, 13);
  }
}

TEST(NumericSort, CellNumberReadsTheWholeText) {
  EXPECT_EQ(CellNumber(" 42 "), 42.0);
  EXPECT_EQ(CellNumber("-3"), -3.0);
  EXPECT_EQ(CellNumber(".5"), 0.5);
  EXPECT_EQ(CellNumber(""), std::nullopt);
  EXPECT_EQ(CellNumber("0x10"), std::nullopt);
}

TEST(DecCell, LeadingNumberToNearestCode) {
  const std::pair<const char*, int> cases[] = {
      {"65", 65}, {"", 0}, {"  7", 7}, {"12abc", 12}, {"abc", 0}, {"2.5", 2}, {"3.5", 4}, {"99999", 32767}, {"-1", -1},
  };
  for (const auto& [text, code] : cases) EXPECT_EQ(DecCellCode(text), code) << text;
}

}  // namespace
