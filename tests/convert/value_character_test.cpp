/*
 * Checks that ValueCharacterText labels a value with its U+ notation followed by a name, "private
 * use" or "unassigned". It gives "not a character" for surrogates and noncharacters, and nullopt
 * for values outside 0 to 0x10FFFF.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "convert/value_character.h"

namespace glyphwell {
namespace {

struct ValueCase {
  // Wider than a code point, so -1 and values past 0x10FFFF can be passed in.
  std::int64_t value;
  // Nullopt where the value is no code point at all, not even a surrogate.
  std::optional<std::string> text;
};

class ValueCharacterTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ValueCharacterTest, NamesTheCharacterOfTheValue) {
  EXPECT_EQ(ValueCharacterText(GetParam().value), GetParam().text) << GetParam().value;
}

// The notation is padded to at least four hex digits, so 0 gives "U+0000", while 0x10FFFD keeps
// all six.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValueCharacterTest,
    ::testing::Values(ValueCase{0x1F600, "U+1F600 GRINNING FACE"}, ValueCase{0, "U+0000 NULL"},
                      ValueCase{0x41, "U+0041 LATIN CAPITAL LETTER A"},
                      ValueCase{0xAC00, "U+AC00 HANGUL SYLLABLE GA"},  // a name made by rule
                      ValueCase{0x10FFFD, "U+10FFFD private use"}, ValueCase{0x0378, "U+0378 unassigned"},
                      ValueCase{0xD800, "not a character"}, ValueCase{0xDFFF, "not a character"},
                      ValueCase{0xFDD0, "not a character"}, ValueCase{0x10FFFF, "not a character"},
                      ValueCase{0x110000, std::nullopt}, ValueCase{-1, std::nullopt},
                      ValueCase{2147483647, std::nullopt}));

}  // namespace
}  // namespace glyphwell
