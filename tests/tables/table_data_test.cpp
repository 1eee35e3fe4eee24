/*
 * Checks the static text tables behind the ASCII, HTML and virtual-key lists. Parameterised cases
 * compare whole rows from RowTexts, column by column. Sweeps over codes 0–255 then pin down
 * exactly which codes have an empty or a filled text in each lookup. Codes outside 0–255 must give
 * empty texts, and entity names must keep their letter case.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tables/table_data.h"

namespace glyphwell {
namespace {

using Row = std::vector<std::string>;

// One expected row: the table, the code, and the full list of texts RowTexts must return, in
// column index order.
struct RowCase {
  TableKind table;
  Code code;
  Row texts;
};

class RowTextsTest : public ::testing::TestWithParam<RowCase> {};

// The whole row is compared, so a column that is added, dropped or moved fails every case of that
// table.
TEST_P(RowTextsTest, GivesEveryColumnInNumberOrder) {
  const RowCase& c = GetParam();
  EXPECT_EQ(RowTexts(c.table, c.code), c.texts);
}

// ASCII rows have six columns: decimal, the character or its control abbreviation, hex, octal,
// binary, and description. Hex and binary carry no leading zeros, so 9 gives "9" and "1001". An
// empty description, as for 127 and 255, is an expected text too.
INSTANTIATE_TEST_SUITE_P(
    Ascii, RowTextsTest,
    ::testing::Values(RowCase{TableKind::Ascii, 0, {"0", "NULL", "0", "0", "0", "Null"}},
                      RowCase{TableKind::Ascii, 9, {"9", "TAB", "9", "11", "1001", "Horizontal Tab"}},
                      RowCase{TableKind::Ascii, 32, {"32", " ", "20", "40", "100000", "Space"}},
                      RowCase{TableKind::Ascii, 65, {"65", "A", "41", "101", "1000001", "Capital Letter A"}},
                      RowCase{TableKind::Ascii, 127, {"127", "\x7F", "7F", "177", "1111111", ""}},
                      RowCase{TableKind::Ascii, 174, {"174", "\xAE", "AE", "256", "10101110", "Registered Trade Mark Sign"}},
                      RowCase{TableKind::Ascii, 180, {"180", "\xB4", "B4", "264", "10110100", "Spacing Acute / Acute Accent "}},
                      RowCase{TableKind::Ascii, 255, {"255", "\xFF", "FF", "377", "11111111", ""}}));

// HTML rows have five columns: decimal, the character, the numeric reference "&#n;", the named
// entity or empty, and the description. Code 153 shows that the entity column may hold a numeric
// reference to another code point instead of a name.
INSTANTIATE_TEST_SUITE_P(
    Html, RowTextsTest,
    ::testing::Values(RowCase{TableKind::Html, 32, {"32", " ", "&#32;", "", "Space"}},
                      RowCase{TableKind::Html, 38, {"38", "&", "&#38;", "&amp;", "Ampersand"}},
                      RowCase{TableKind::Html, 65, {"65", "A", "&#65;", "", "Capital Letter A"}},
                      RowCase{TableKind::Html, 128, {"128", "\x80", "&#128;", "&euro;", "Euro"}},
                      RowCase{TableKind::Html, 130, {"130", "\x82", "&#130;", "", ""}},
                      RowCase{TableKind::Html, 153, {"153", "\x99", "&#153;", "&#8482;", ""}},
                      RowCase{TableKind::Html, 173, {"173", "\xAD", "&#173;", "&shy;", "Soft Hyphen"}},
                      RowCase{TableKind::Html, 255, {"255", "\xFF", "&#255;", "&yuml;", ""}}));

// Virtual-key rows have four columns: decimal, the key constant or "(no constant)", hex without
// leading zeros (13 gives "D"), and the description, which may be empty as for 108. The cases need
// not follow code order.
INSTANTIATE_TEST_SUITE_P(
    VirtualKey, RowTextsTest,
    ::testing::Values(RowCase{TableKind::VirtualKey, 13, {"13", "VK_RETURN", "D", "Enter Key"}},
                      RowCase{TableKind::VirtualKey, 65, {"65", "VK_A", "41", "A letter"}},
                      RowCase{TableKind::VirtualKey, 48, {"48", "VK_0", "30", "Key 0"}},
                      RowCase{TableKind::VirtualKey, 96, {"96", "VK_NUMPAD0", "60", "Key 0 (Numpad)"}},
                      RowCase{TableKind::VirtualKey, 135, {"135", "VK_F24", "87", "F24 Key"}},
                      RowCase{TableKind::VirtualKey, 7, {"7", "(no constant)", "7", "Unassigned / Reserved"}},
                      RowCase{TableKind::VirtualKey, 146, {"146", "(no constant)", "92", "OEM specific"}},
                      RowCase{TableKind::VirtualKey, 252, {"252", "VK_NONAME", "FC", "Unassigned / Reserved"}},
                      RowCase{TableKind::VirtualKey, 108, {"108", "VK_SEPARATOR", "6C", ""}},
                      RowCase{TableKind::VirtualKey, 220, {"220", "VK_OEM_5", "DC", "Misc chars. US: '\\|' Key"}},
                      RowCase{TableKind::VirtualKey, 229, {"229", "VK_PROCESSKEY", "E5", "IME Process Key"}},
                      RowCase{TableKind::VirtualKey, 45, {"45", "VK_INSERT", "2D", "Insert Key "}}));

// Gathers every code 0–255 for which the predicate holds, so a lookup's coverage is compared as
// one set. The captureless lambdas at the call sites convert to this plain function pointer.
std::set<int> CodesWhere(bool (*predicate)(Code)) {
  std::set<int> codes;
  for (int code = 0; code < 256; ++code) {
    if (predicate(static_cast<Code>(code))) codes.insert(code);
  }
  return codes;
}

// Expands inclusive (first, last) pairs into one set: {129, 133} adds five codes and {127, 127}
// adds only 127.
std::set<int> Ranges(std::initializer_list<std::pair<int, int>> ranges) {
  std::set<int> codes;
  for (auto [first, last] : ranges) {
    for (int code = first; code <= last; ++code) codes.insert(code);
  }
  return codes;
}

// A text gained or lost at any code in 0–255 fails here, even where no RowTexts case touches that
// code.
TEST(TableData, CodesWithoutATextAreExactlyTheListedOnes) {
  EXPECT_EQ(CodesWhere([](Code c) { return CharacterDescription(c).empty(); }),
            Ranges({{127, 127}, {129, 133}, {136, 159}, {161, 163}, {165, 165}, {170, 170}, {175, 179}, {184, 246}, {248, 255}}));
  // Abbreviations exist only for 0–31; 127 has none, which matches the raw "\x7F" in its ASCII
  // row.
  EXPECT_EQ(CodesWhere([](Code c) { return !ControlCodeAbbreviation(c).empty(); }), Ranges({{0, 31}}));
  EXPECT_EQ(CodesWhere([](Code c) { return !EntityName(c).empty(); }),
            Ranges({{34, 34}, {38, 38}, {60, 60}, {62, 62}, {128, 128}, {131, 131}, {133, 135}, {137, 137}, {140, 140}, {149, 151}, {153, 153}, {160, 255}}));
  // KeyConstant is empty only at 0 and 255, so "(no constant)" is a real text for the gaps, and
  // the next checks place it exactly.
  EXPECT_EQ(CodesWhere([](Code c) { return KeyConstant(c).empty(); }), Ranges({{0, 0}, {255, 255}}));
  EXPECT_EQ(CodesWhere([](Code c) { return KeyDescription(c).empty(); }), Ranges({{0, 0}, {108, 108}, {255, 255}}));
  EXPECT_EQ(CodesWhere([](Code c) { return KeyConstant(c) == "(no constant)"; }),
            Ranges({{7, 7}, {10, 11}, {14, 15}, {22, 22}, {26, 26}, {58, 64}, {94, 94}, {136, 143}, {146, 159}, {184, 185}, {193, 218}, {224, 225}, {227, 228}, {230, 230}, {232, 245}}));
  EXPECT_EQ(CodesWhere([](Code c) { return KeyDescription(c) == "OEM specific"; }),
            Ranges({{146, 150}, {225, 225}, {227, 228}, {230, 230}, {233, 245}}));
}

// Code{-1} and Code{1000} compile as braced initialisers, so Code is a signed type that holds at
// least this range; every lookup must treat such codes as absent.
TEST(TableData, OutOfRangeCodesGiveEmptyTexts) {
  for (Code code : {Code{-1}, Code{256}, Code{1000}}) {
    EXPECT_EQ(ControlCodeAbbreviation(code), "");
    EXPECT_EQ(CharacterDescription(code), "");
    EXPECT_EQ(EntityName(code), "");
    EXPECT_EQ(KeyConstant(code), "");
    EXPECT_EQ(KeyDescription(code), "");
  }
}

// Names are compared exactly, so the upper- and lower-case forms stay bound to their own codes,
// 198 and 230.
TEST(TableData, LatinEntitiesKeepTheirCase) {
  EXPECT_EQ(EntityName(160), "&nbsp;");
  EXPECT_EQ(EntityName(198), "&AElig;");
  EXPECT_EQ(EntityName(230), "&aelig;");
  EXPECT_EQ(EntityName(208), "&ETH;");
  EXPECT_EQ(EntityName(222), "&THORN;");
  EXPECT_EQ(EntityName(247), "&divide;");
}

}  // namespace
}  // namespace glyphwell
