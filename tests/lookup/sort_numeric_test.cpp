#include <gtest/gtest.h>

#include <algorithm>

#include "lookup/numeric_sort.h"
#include "lookup/table_sort.h"
#include "tables/categories.h"
#include "tables/table_data.h"

using namespace glyphwell;

namespace {

TEST(NumericSort, PaddedTextsSortInNumericOrder) {
  std::vector<std::string> cells = {"255", "5", "40", "", "0"};
  const std::size_t widest = WidestWholePart(cells);
  EXPECT_EQ(widest, 3u);
  std::vector<std::string> padded;
  for (const auto& cell : cells) padded.push_back(PadForNumericSort(cell, widest));
  EXPECT_EQ(padded, (std::vector<std::string>{"255", "005", "040", "0", "000"}));
}

TEST(NumericSort, FractionsPadByTheirWholePart) {
  EXPECT_EQ(WidestWholePart({"1.5", "12.25", ""}), 2u);
  EXPECT_EQ(PadForNumericSort("1.5", 2), "01.5");
  EXPECT_EQ(WidestWholePart({"", ""}), 0u);
}

TEST(NumericSort, TextThatIsNoNumberFails) {
  for (const char* cell : {"A", "1x", "-", ".", "1 2"}) {
    EXPECT_THROW(WidestWholePart({"1", cell}), NumericCellError) << cell;
    EXPECT_THROW(PadForNumericSort(cell, 3), NumericCellError) << cell;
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

}  // namespace

namespace {

using glyphwell::Code;
using glyphwell::TableKind;

// Codes of the rows whose column text equals `text`, in the order the rows have.
std::vector<Code> CodesWithText(TableKind table, const std::vector<Code>& codes, std::size_t column,
                                const std::string& text) {
  std::vector<Code> found;
  for (Code code : codes) {
    if (glyphwell::RowTexts(table, code)[column] == text) found.push_back(code);
  }
  return found;
}

TEST(TableSort, NumbersSortByValueBothWays) {
  const std::vector<std::string> cells = {"255", "5", "", "40"};
  EXPECT_EQ(NumericTextSortOrder(cells, false), (std::vector<std::size_t>{2, 1, 3, 0}));
  EXPECT_EQ(NumericTextSortOrder(cells, true), (std::vector<std::size_t>{0, 3, 1, 2}));
  EXPECT_THROW(NumericTextSortOrder({"12", "x1", "3"}, false), NumericCellError);
}

// Texts compare by their characters as shown: the euro sign (byte 0x80) after every Latin-1
// letter, capitals before small letters, a text before the longer ones it begins.
TEST(TableSort, TextsCompareByShownCharacters) {
  EXPECT_TRUE(ShownTextLess("\xFF", "\x80"));
  EXPECT_FALSE(ShownTextLess("\x80", "\xFF"));
  EXPECT_TRUE(ShownTextLess("Z", "a"));
  EXPECT_TRUE(ShownTextLess("a", "ab"));
  EXPECT_FALSE(ShownTextLess("a", "a"));
}

// Equal texts keep the order the rows had, ascending and descending alike.
TEST(TableSort, TiesKeepTheirOrder) {
  const std::vector<std::string> texts = {"b", "a", "b", "a"};
  EXPECT_EQ(TextSortOrder(texts, false), (std::vector<std::size_t>{1, 3, 0, 2}));
  EXPECT_EQ(TextSortOrder(texts, true), (std::vector<std::size_t>{0, 2, 1, 3}));

  // The key table's many "Unassigned / Reserved" rows stay in walk order under a description sort.
  const std::vector<Code> walk = TableCodes(TableKind::VirtualKey, glyphwell::InitialBoxStates());
  const std::vector<Code> sorted = SortedCodes(TableKind::VirtualKey, walk, {4, false}, false);
  const std::string unassigned = glyphwell::RowTexts(TableKind::VirtualKey, 7)[3];
  const std::vector<Code> tied = CodesWithText(TableKind::VirtualKey, walk, 3, unassigned);
  ASSERT_GT(tied.size(), 10u);
  EXPECT_EQ(CodesWithText(TableKind::VirtualKey, sorted, 3, unassigned), tied);
}

TEST(TableSort, SortedCodesFollowTheColumn) {
  const std::vector<Code> walk = TableCodes(TableKind::Ascii, glyphwell::InitialBoxStates());
  std::vector<Code> ascending = walk;
  std::sort(ascending.begin(), ascending.end());
  EXPECT_EQ(SortedCodes(TableKind::Ascii, walk, {1, true}, false), ascending);
  // By the characters' code points: byte 0x99, the trade mark sign, is the highest of them.
  const std::vector<Code> byChar = SortedCodes(TableKind::Ascii, walk, {2, false}, false);
  EXPECT_EQ(byChar.front(), 32);  // the space
  EXPECT_EQ(byChar.back(), 153);
}

TEST(TableSort, HeaderClicksAndRebuilds) {
  struct Case {
    TableKind table;
    int column;
    std::optional<ColumnSort> sort;
    int sortState;
  };
  const Case cases[] = {
      {TableKind::Ascii, 4, ColumnSort{1, true}, 1},      {TableKind::Ascii, 6, ColumnSort{2, false}, 2},
      {TableKind::Html, 4, ColumnSort{4, false}, 3},      {TableKind::Html, 5, ColumnSort{2, false}, 2},
      {TableKind::VirtualKey, 4, ColumnSort{4, false}, 2}, {TableKind::VirtualKey, 5, std::nullopt, 0},
      {TableKind::Ascii, 7, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    const auto header = SortForHeader(c.table, c.column);
    ASSERT_EQ(header.has_value(), c.sort.has_value()) << c.column;
    if (header) {
      EXPECT_EQ(header->sort, *c.sort);
      EXPECT_EQ(header->sortState, c.sortState);
    }
  }
  EXPECT_EQ(SortForState(TableKind::VirtualKey, 1), (ColumnSort{1, true}));
  EXPECT_EQ(SortForState(TableKind::VirtualKey, 2), (ColumnSort{2, false}));  // Constant stands for any text sort
  EXPECT_EQ(SortForState(TableKind::Html, 3), (ColumnSort{4, false}));
  EXPECT_EQ(SortForState(TableKind::Ascii, 3), std::nullopt);  // walk order stays
  EXPECT_EQ(SortForState(TableKind::Ascii, 0), std::nullopt);
}

}  // namespace
