/*
 * Checks that FormatDec, FormatHex, FormatOct and FormatBinary write a non-negative value as bare
 * digits, with no prefix and no leading zeros, and hexadecimal in upper case.
 */
#include <gtest/gtest.h>

#include "convert/number_text.h"

namespace glyphwell {
namespace {

// One value with its expected text in each of the four systems.
struct NumberCase {
  std::int32_t value;
  const char* dec;
  const char* hex;
  const char* oct;
  const char* bin;
};

class NumberTextTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberTextTest, WritesDigitsWithoutPrefixOrPadding) {
  const NumberCase& c = GetParam();
  EXPECT_EQ(FormatDec(c.value), c.dec);
  EXPECT_EQ(FormatHex(c.value), c.hex);
  EXPECT_EQ(FormatOct(c.value), c.oct);
  EXPECT_EQ(FormatBinary(c.value), c.bin);
}

// Zero gives a single "0" in every system. 65 gives "41" in hexadecimal because 4·16+1 = 65, and
// "101" in octal because 64+1 = 65. The largest int32 shows the longest text of each form.
INSTANTIATE_TEST_SUITE_P(Values, NumberTextTest,
                         ::testing::Values(NumberCase{0, "0", "0", "0", "0"},
                                           NumberCase{9, "9", "9", "11", "1001"},
                                           NumberCase{65, "65", "41", "101", "1000001"},
                                           NumberCase{127, "127", "7F", "177", "1111111"},
                                           NumberCase{255, "255", "FF", "377", "11111111"},
                                           NumberCase{256, "256", "100", "400", "100000000"},
                                           NumberCase{2147483647, "2147483647", "7FFFFFFF", "17777777777",
                                                      "1111111111111111111111111111111"}));

}  // namespace
}  // namespace glyphwell
