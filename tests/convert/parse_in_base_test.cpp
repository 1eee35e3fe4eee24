#include <gtest/gtest.h>

#include <string>

#include "convert/parse_in_base.h"

namespace glyphwell {
namespace {

struct ParseCase {
  std::string text;
  std::int32_t base;
  std::int32_t expected;
};

void PrintTo(const ParseCase& c, std::ostream* os) {
  *os << '"' << (c.text.size() > 40 ? c.text.substr(0, 40) + "..." : c.text) << "\" (" << c.text.size()
      << " characters) in base " << c.base;
}

class ParseInBaseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseInBaseTest, ReadsValueOrRejectsDigit) {
  const ParseCase& c = GetParam();
  EXPECT_EQ(ParseInBase(c.text, c.base), c.expected);
}

const std::string k1And30Zeros = "1" + std::string(30, '0');

INSTANTIATE_TEST_SUITE_P(
    Values, ParseInBaseTest,
    ::testing::Values(
        ParseCase{"", 2, 0}, ParseCase{"", 8, 0}, ParseCase{"", 16, 0}, ParseCase{"", 10, 0},
        ParseCase{"7FFFFFFF", 16, 2147483647}, ParseCase{"17777777777", 8, 2147483647},
        ParseCase{std::string(31, '1'), 2, 2147483647}, ParseCase{k1And30Zeros, 2, 1 << 30},
        ParseCase{"ff", 16, 255}, ParseCase{"FF", 16, 255}, ParseCase{"Ff", 16, 255},
        ParseCase{"aBcDeF", 16, 0xABCDEF}, ParseCase{"377", 8, 255}, ParseCase{"000101", 2, 5},
        ParseCase{std::string(39, '0') + "1", 2, 1},
        // Leading zeros at positions where a power of the base is far beyond any number.
        ParseCase{std::string(400, '0') + "7FFFFFFF", 16, 2147483647},
        ParseCase{std::string(32760, '0') + "12345670", 8, 012345670},
        // Bad digits: by character code, so neighbours of the digit ranges fail too.
        ParseCase{"G", 16, -1}, ParseCase{"g", 16, -1}, ParseCase{"@", 16, -1}, ParseCase{"`", 16, -1},
        ParseCase{"/", 16, -1}, ParseCase{":", 16, -1}, ParseCase{"8", 8, -1}, ParseCase{"102", 2, -1},
        ParseCase{"-1", 16, -1}, ParseCase{" 1", 2, -1}, ParseCase{"0x1F", 16, -1},
        ParseCase{"\xC1", 16, -1},
        // Any other base fails at the first character.
        ParseCase{"5", 10, -1}, ParseCase{"0", 0, -1}, ParseCase{"1", 1, -1}, ParseCase{"1", -16, -1},
        // Walked from the right: the first bad digit met ends the walk, big digits left of it unread.
        ParseCase{"FFFFFFFFFG", 16, -1}, ParseCase{std::string(32768, '0') + "G", 16, -1}));

TEST(ParseInBaseOverflowTest, ValuesAboveLargestNumberOverflow) {
  for (const auto& [text, base] : std::initializer_list<std::pair<std::string, std::int32_t>>{
           {"80000000", 16},
           {"FFFFFFFF", 16},
           {"100000000", 16},
           {"20000000000", 8},
           {"1" + std::string(31, '0'), 2},
           {std::string(32, '1'), 2},
           {"1" + std::string(200, '0'), 16},
           // The digits right of the bad character overflow before it is reached.
           {"G80000000", 16},
           {"2" + std::string(40, '1'), 2},
       }) {
    EXPECT_THROW(ParseInBase(text, base), OverflowError) << text.substr(0, 40) << " in base " << base;
  }
}

TEST(ParseInBaseOverflowTest, PositionCountStopsAt32767) {
  // Position 32767 is the last the count reaches; a character at 32768 overflows before its digit
  // is looked at, zero or not.
  EXPECT_EQ(ParseInBase(std::string(32768, '0'), 2), 0);
  EXPECT_THROW(ParseInBase(std::string(32769, '0'), 2), OverflowError);
  EXPECT_THROW(ParseInBase("G" + std::string(32768, '0'), 16), OverflowError);
  // A base the walk does not know fails at position 0, long before the count runs out.
  EXPECT_EQ(ParseInBase(std::string(32769, '0'), 10), -1);
}

TEST(RangeTest, BoundsAreIncluded) {
  EXPECT_TRUE(IsInRange(0, 0, 1));
  EXPECT_TRUE(IsInRange(1, 0, 1));
  EXPECT_FALSE(IsInRange(2, 0, 1));
  EXPECT_FALSE(IsInRange(-1, 0, 1));
  EXPECT_FALSE(IsOutOfRange(17, 17, 22));
  EXPECT_FALSE(IsOutOfRange(22, 17, 22));
  EXPECT_TRUE(IsOutOfRange(16, 17, 22));
  EXPECT_TRUE(IsOutOfRange(23, 17, 22));
}

}  // namespace
}  // namespace glyphwell
