/*
 * Checks the copy forms on row texts alone, without widgets. It covers the names each table's form
 * list shows, in order; the text CopyText builds from a row for each form index; and which forms
 * CopyFormHasNothing reports as empty for a row. Expected texts that depend on table data not
 * spelled out here are built from RowTexts columns, so the cases follow that data.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lookup/copy_forms.h"
#include "tables/table_data.h"

using namespace glyphwell;

namespace {

// One expectation: the text that form index gives for the row of code in table.
struct CopyCase {
  TableKind table;
  Code code;
  int index;
  std::string text;
};

// Column 2 of an HTML row, which HTML form 0 copies as it stands.
std::string Ref(Code code) { return RowTexts(TableKind::Html, code).at(2); }

}  // namespace

TEST(CopyForms, ListItemsInOrder) {
  // Copied into a vector so that the whole list is compared at once.
  const std::vector<std::string_view> ascii(CopyFormNames(TableKind::Ascii).begin(), CopyFormNames(TableKind::Ascii).end());
  EXPECT_EQ(ascii, (std::vector<std::string_view>{"Decimal Value", "Character", "Octal Value", "Hexadecimal Value",
                                                  "Binary Value", "Description", "Character & Decimal Value",
                                                  "Whole Line"}));
  EXPECT_EQ(CopyFormNames(TableKind::Html).size(), 7u);
  EXPECT_EQ(CopyFormNames(TableKind::Html)[5], "HTML Code & Character");
  EXPECT_EQ(CopyFormNames(TableKind::VirtualKey).size(), 11u);
  EXPECT_EQ(CopyFormNames(TableKind::VirtualKey)[9], "C# / J++ Constant");
  EXPECT_EQ(CopyFormNames(TableKind::VirtualKey)[10], "Delphi Constant");
}

TEST(CopyForms, EveryFormOfTellingRows) {
  // Columns are taken from the data: an HTML row's description is column 4, a key row's
  // description is column 3 and its constant is column 1.
  const std::string ampDescription = RowTexts(TableKind::Html, 38).at(4);
  const std::string escDescription = RowTexts(TableKind::VirtualKey, 27).at(3);
  const std::string bellConstant = RowTexts(TableKind::VirtualKey, 7).at(1);
  // Indexes past the last form (8 for ASCII, 7 for HTML, 11 for keys) and -1 all give an empty
  // text.
  const CopyCase cases[] = {
      {TableKind::Ascii, 65, 0, "65"},
      {TableKind::Ascii, 65, 1, "A"},
      {TableKind::Ascii, 65, 2, "101"},  // octal before hexadecimal in the list
      {TableKind::Ascii, 65, 3, "41"},
      {TableKind::Ascii, 65, 4, "1000001"},
      {TableKind::Ascii, 65, 5, "Capital Letter A"},
      {TableKind::Ascii, 65, 6, "A 65"},
      {TableKind::Ascii, 65, 7, "A 65 41 101 1000001 Capital Letter A"},
      {TableKind::Ascii, 0, 1, "NULL"},  // the abbreviation, never the control character
      {TableKind::Ascii, 32, 1, " "},
      {TableKind::Ascii, 32, 7, "  32 20 40 100000 " + RowTexts(TableKind::Ascii, 32).at(5)},
      {TableKind::Ascii, 65, 8, ""},
      {TableKind::Ascii, 65, -1, ""},

      {TableKind::Html, 38, 0, Ref(38)},
      {TableKind::Html, 38, 1, "&amp;"},
      {TableKind::Html, 38, 2, "38"},
      {TableKind::Html, 38, 3, "&"},
      {TableKind::Html, 38, 4, ampDescription},
      {TableKind::Html, 38, 5, Ref(38) + " &"},
      {TableKind::Html, 38, 6, "& 38 " + Ref(38) + " &amp; " + ampDescription},
      {TableKind::Html, 65, 1, ""},  // no entity: nothing to copy
      {TableKind::Html, 65, 6, "A 65 " + Ref(65) + " Capital Letter A"},
      {TableKind::Html, 65, 7, ""},

      {TableKind::VirtualKey, 13, 0, "VK_RETURN"},
      {TableKind::VirtualKey, 13, 1, "13"},
      {TableKind::VirtualKey, 13, 2, "D"},
      {TableKind::VirtualKey, 13, 3, "Enter Key"},
      {TableKind::VirtualKey, 13, 4, "VK_RETURN 13"},
      {TableKind::VirtualKey, 13, 5, "VK_RETURN = 13"},
      {TableKind::VirtualKey, 13, 6, "VK_RETURN 13 D Enter Key"},
      {TableKind::VirtualKey, 13, 7, "Const VK_RETURN = 13"},
      {TableKind::VirtualKey, 13, 8, "Const VK_RETURN As Int32 = &HD"},
      {TableKind::VirtualKey, 13, 9, "const int VK_RETURN = 0xD;"},
      {TableKind::VirtualKey, 13, 10, "VK_RETURN = $0000000D;"},
      {TableKind::VirtualKey, 27, 10, "VK_ESCAPE = $0000001B;"},
      {TableKind::VirtualKey, 27, 6, "VK_ESCAPE 27 1B " + escDescription},
      {TableKind::VirtualKey, 7, 7, "Const " + bellConstant + " = 7"},
      {TableKind::VirtualKey, 13, 11, ""},
  };
  for (const CopyCase& c : cases) {
    EXPECT_EQ(CopyText(c.table, c.index, RowTexts(c.table, c.code)), c.text)
        << "table " << static_cast<int>(c.table) << ", code " << c.code << ", form " << c.index;
  }
  // Code 7 has no key constant, and its row holds this caption in the constant column, which form
  // 7 above still pastes.
  EXPECT_EQ(bellConstant, "(no constant)");
}

// A key without a constant gives only the forms that leave the constant out; every other form
// would paste its caption as if it were a name.
TEST(CopyFormHasNothing, OnlyTheConstantFormsOfAKeyWithoutOne) {
  // Code 7 is the key row without a constant; code 13 has one.
  const std::vector<std::string> bell = RowTexts(TableKind::VirtualKey, 7);
  for (int index = 0; index < 11; ++index) {
    // Forms 1 to 3 are the decimal, hexadecimal and description forms, the only ones that leave
    // the constant out.
    const bool numberOrDescription = index == 1 || index == 2 || index == 3;
    EXPECT_EQ(CopyFormHasNothing(TableKind::VirtualKey, index, bell), !numberOrDescription) << "form " << index;
    EXPECT_FALSE(CopyFormHasNothing(TableKind::VirtualKey, index, RowTexts(TableKind::VirtualKey, 13))) << "form " << index;
  }
  // Form 0 of an ASCII row for a control code is not reported as empty.
  EXPECT_FALSE(CopyFormHasNothing(TableKind::Ascii, 0, RowTexts(TableKind::Ascii, 7)));
}
