/*
 * Tests how settings values are read. NumericValue takes the leading decimal number of a text and
 * RoundHalfEven rounds it. Each Read function turns a stored value into a setting and gives a
 * default, or no value, when the text is out of range.
 */
#include <gtest/gtest.h>

#include <string>

#include "settings/read_rules.h"

using namespace glyphwell;

// Spaces, a sign and a fraction are read. An exponent, a hex prefix, a comma or a space after the
// sign ends the number, so 1e3 reads 1 and "- 1" reads 0.
TEST(NumericValue, ReadsTheLeadingDecimalNumberOnly) {
  const std::pair<const char*, double> cases[] = {
      {"", 0},     {"abc", 0},    {"  42", 42},  {"\t-3", -3},  {"+7", 7},     {".5", 0.5},   {"2.5", 2.5},
      {"5.", 5},   {"1e3", 1},    {"0x10", 0},   {"- 1", 0},    {"12abc", 12}, {"1,5", 1},    {"-.25", -0.25},
      {"01", 1},   {"1.0", 1},    {"yes", 0},
  };
  for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(NumericValue(text), value) << '"' << text << '"';
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  // Beyond the int range the result is clamped: 1e12 gives 2147483647.
  const std::pair<double, int> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {2.4, 2}, {2.6, 3}, {1e12, 2147483647}};
  for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundHalfEven(value), rounded) << value;
}

TEST(ReadRules, GeneralKeys) {
  EXPECT_EQ(ReadOpenedTable("2.5"), TableKind::Html);
  EXPECT_EQ(ReadOpenedTable("3.5"), TableKind::Ascii);  // 4, outside the tables
  for (const char* text : {"0", "4", "abc", ""}) EXPECT_EQ(ReadOpenedTable(text), TableKind::Ascii) << text;
  EXPECT_EQ(ReadOpenedTable("3"), TableKind::VirtualKey);

  for (const char* text : {"1", "01", "1.0", " 1"}) EXPECT_TRUE(ReadSwitch(text)) << text;
  for (const char* text : {"yes", "", "0", "1.5", "2", "true"}) EXPECT_FALSE(ReadSwitch(text)) << text;

  // The range check is made on the number before rounding. 6.6 is within 7 and rounds to 7, while
  // 7.4 is above 7 and gives 0, though it would round to 7.
  EXPECT_EQ(ReadCopyIndex("6", 6), 6);
  EXPECT_EQ(ReadCopyIndex("7", 6), 0);
  EXPECT_EQ(ReadCopyIndex("6.6", 7), 7);
  EXPECT_EQ(ReadCopyIndex("7.4", 7), 0);
  EXPECT_EQ(ReadCopyIndex("10.6", 10), 0);
  EXPECT_EQ(ReadCopyIndex("-0.4", 7), 0);
  EXPECT_EQ(ReadCopyIndex("", 7), 0);

  EXPECT_EQ(ReadSelectedItem("12.5"), 12);
  EXPECT_EQ(ReadSelectedItem("x"), 0);
}

TEST(ReadRules, CheckboxesAndFont) {
  EXPECT_EQ(ReadCheckbox(""), 1);  // absent or empty: checked
  EXPECT_EQ(ReadCheckbox("0"), 0);
  EXPECT_EQ(ReadCheckbox("abc"), 0);
  EXPECT_EQ(ReadCheckbox("1.4"), 1);
  // Values run from 0 to 2, with 2.5 rounded half to even down to 2; 3 and -1 give no value.
  EXPECT_EQ(ReadCheckbox("2"), 2);
  EXPECT_EQ(ReadCheckbox("2.5"), 2);
  EXPECT_FALSE(ReadCheckbox("3").has_value());
  EXPECT_FALSE(ReadCheckbox("-1").has_value());

  EXPECT_FALSE(ReadFontName("").has_value());
  EXPECT_FALSE(ReadFontName("  \t").has_value());
  EXPECT_EQ(ReadFontName("DejaVu Sans"), "DejaVu Sans");

  EXPECT_EQ(ReadFontSize("3"), 6.0);
  EXPECT_EQ(ReadFontSize("10.5"), 10.5);
  EXPECT_FALSE(ReadFontSize("0").has_value());
  EXPECT_FALSE(ReadFontSize(" ").has_value());
  EXPECT_FALSE(ReadFontSize("big").has_value());
  // Up to the largest size the font chooser offers; beyond it the lists would draw nothing useful.
  EXPECT_EQ(ReadFontSize("72"), 72.0);
  EXPECT_FALSE(ReadFontSize("72.5").has_value());
  EXPECT_FALSE(ReadFontSize("5000").has_value());
}
