#include <gtest/gtest.h>

#include <string>

#include "convert/number_input.h"
#include "convert/parse_in_base.h"

namespace glyphwell {
namespace {

struct CheckCase {
  std::string text;
  int system;
  std::optional<std::size_t> rejected;
};

class DigitCheckTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(DigitCheckTest, FindsFirstRejectedCharacter) {
  const CheckCase& c = GetParam();
  EXPECT_EQ(FirstRejectedCharacter(c.text, c.system), c.rejected) << c.text.substr(0, 40) << " in system " << c.system;
}

constexpr auto kNone = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Cases, DigitCheckTest,
    ::testing::Values(CheckCase{"", kDecimalSystem, kNone}, CheckCase{"", 7, kNone},
                      CheckCase{"0123456789", kDecimalSystem, kNone}, CheckCase{"12x", kDecimalSystem, 2},
                      CheckCase{"-12", kDecimalSystem, 0}, CheckCase{"1 2", kDecimalSystem, 1},
                      CheckCase{"1.5", kDecimalSystem, 1}, CheckCase{"1A", kDecimalSystem, 1},
                      CheckCase{"09afAF", kHexadecimalSystem, kNone}, CheckCase{"0x1F", kHexadecimalSystem, 1},
                      CheckCase{"FG", kHexadecimalSystem, 1}, CheckCase{"f@", kHexadecimalSystem, 1},
                      CheckCase{"01234567", kOctalSystem, kNone}, CheckCase{"178", kOctalSystem, 2},
                      CheckCase{"9", kOctalSystem, 0}, CheckCase{"000101", kBinarySystem, kNone},
                      CheckCase{"102", kBinarySystem, 2}, CheckCase{"\xB2", kBinarySystem, 0},  // superscript two
                      CheckCase{"1", -1, 0}, CheckCase{"1", 4, 0},
                      // Too long to count: refused at the first position beyond the count,
                      // unless a bad character comes earlier.
                      CheckCase{std::string(32767, '1'), kBinarySystem, kNone},
                      CheckCase{std::string(32768, '1'), kBinarySystem, 32767},
                      CheckCase{"12x" + std::string(40000, '1'), kDecimalSystem, 2}));

TEST(ReadNumberTest, ReadsEachSystem) {
  EXPECT_EQ(ReadNumber("", kDecimalSystem), 0);
  EXPECT_EQ(ReadNumber("255", kDecimalSystem), 255);
  EXPECT_EQ(ReadNumber("2147483647", kDecimalSystem), 2147483647);
  EXPECT_EQ(ReadNumber(std::string(50000, '0') + "42", kDecimalSystem), 42);
  EXPECT_EQ(ReadNumber("ff", kHexadecimalSystem), 255);
  EXPECT_EQ(ReadNumber("377", kOctalSystem), 255);
  EXPECT_EQ(ReadNumber("000101", kBinarySystem), 5);
  EXPECT_EQ(ReadNumber("8", kOctalSystem), -1);
  EXPECT_EQ(ReadNumber("12x", kDecimalSystem), -1);
  EXPECT_EQ(ReadNumber("1", 4), -1);
}

TEST(ReadNumberTest, ValuesAboveLargestNumberOverflowInEverySystem) {
  EXPECT_THROW(ReadNumber("2147483648", kDecimalSystem), OverflowError);
  EXPECT_THROW(ReadNumber("99999999999999999999999", kDecimalSystem), OverflowError);
  EXPECT_THROW(ReadNumber("80000000", kHexadecimalSystem), OverflowError);
  EXPECT_THROW(ReadNumber("20000000000", kOctalSystem), OverflowError);
  EXPECT_THROW(ReadNumber("1" + std::string(31, '0'), kBinarySystem), OverflowError);
}

}  // namespace
}  // namespace glyphwell
