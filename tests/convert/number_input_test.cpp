/*
 * Tests how typed numbers are read, in three layers. FirstRejectedCharacter finds the first
 * character that is not a digit of a given system, or the first position past the digit count.
 * ReadNumberEntry recognises markers that name a system, sorts the text into Digits, Marked,
 * PrefixStart, Refused or TooLong, and NumberEntryNote turns that reading into the message a user
 * sees. ReadNumber turns digits into a value: -1 for a bad digit or an unknown system, and
 * OverflowError above 2147483647. Each case pairs one input with its expected result.
 */
#include <gtest/gtest.h>

#include <string>

#include "convert/number_input.h"
#include "convert/parse_in_base.h"

namespace glyphwell {
namespace {

struct CheckCase {
  std::string text;
  // Expected to be one of the k...System constants; any other value, such as -1 or 4, refuses even
  // "1" at index 0.
  int system;
  // Index of the first refused character, or nullopt when every character is accepted, empty text
  // included; "12x" gives 2.
  std::optional<std::size_t> rejected;
};

class DigitCheckTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(DigitCheckTest, FindsFirstRejectedCharacter) {
  const CheckCase& c = GetParam();
  // Only the first 40 characters go into a failure message, so the 40000-character cases stay
  // readable.
  EXPECT_EQ(FirstRejectedCharacter(c.text, c.system), c.rejected) << c.text.substr(0, 40) << " in system " << c.system;
}

// Stands for "nothing refused" in the case table.
constexpr auto kNone = std::nullopt;

// Prefixes are not digits at this layer: "0x1F" in hexadecimal is refused at 1, and "-12" at 0.
// 32767 ones pass and 32768 are refused at index 32767, but a bad character earlier, at 2 in the
// 40003-character text, is reported first.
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

using Outcome = NumberEntry::Outcome;

// One expected reading of a typed entry, including the note a user would see.
struct EntryCase {
  std::string text;
  int system;            // on show
  // Which of Digits, Marked, PrefixStart, Refused or TooLong the entry is read as.
  Outcome outcome;
  // For a prefix this is the prefix's system, not the one on show: "0x1G" read in decimal gives
  // hexadecimal. For PrefixStart it is the system the finished prefix would name, as with "U"
  // giving hexadecimal.
  int readIn;            // the system the entry names
  // With markers removed: "0x1F600" keeps "1F600" and "1Bh" keeps "1B".
  std::string digits;    // kept (Digits, Marked)
  // Counted from the start of the whole text, prefix included: "0x1G" gives 3.
  std::size_t position;  // of the first refused character (Refused, TooLong)
  // Empty when the entry is plain digits.
  std::string note;
};

class NumberEntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(NumberEntryTest, ReadsMarkersAndNamesRefusedCharacters) {
  const EntryCase& c = GetParam();
  const NumberEntry entry = ReadNumberEntry(c.text, c.system);
  // Truncated to 20 characters so the long cases do not flood the output.
  const std::string shown = c.text.substr(0, 20) + " in system " + std::to_string(c.system);
  EXPECT_EQ(entry.outcome, c.outcome) << shown;
  EXPECT_EQ(entry.system, c.readIn) << shown;
  // Digits and position are checked only for the outcomes where they carry meaning; PrefixStart
  // checks neither.
  if (c.outcome == Outcome::Digits || c.outcome == Outcome::Marked) {
    EXPECT_EQ(entry.digits, c.digits) << shown;
  } else if (c.outcome == Outcome::Refused || c.outcome == Outcome::TooLong) {
    EXPECT_EQ(entry.position, c.position) << shown;
  }
  // The note is checked for every outcome, including the empty one for plain digits.
  EXPECT_EQ(NumberEntryNote(entry), c.note) << shown;
}

// Short aliases keep each case on one line.
constexpr int kDec = kDecimalSystem, kHex = kHexadecimalSystem, kOct = kOctalSystem, kBin = kBinarySystem;
const std::string kHexNote = "0x starts a hexadecimal number";
const std::string kTrailingNote = "A trailing h marks a hexadecimal number";

// A trailing h wins over the system on show, so "101h" in binary is hexadecimal, and "0Bh" is
// hexadecimal rather than a binary 0b. In hexadecimal, "0b1" stays plain digits because b and B
// are hex digits. Each distinct refused character is named once. Punctuation is quoted, and
// whitespace is named: space, <TAB> and <NBSP>. After three names the rest are counted, so
// "abcdef" gives "a, b, c and 3 more". TooLong's position includes the prefix: two prefix
// characters plus 32767 digits gives 32769. A bad character outranks length here, unlike in
// FirstRejectedCharacter, so the final case is Refused at 32768.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberEntryTest,
    ::testing::Values(
        EntryCase{"255", kDec, Outcome::Digits, kDec, "255", 0, ""},
        EntryCase{"", kBin, Outcome::Digits, kBin, "", 0, ""},
        // Every prefix, in either case, from Decimal; no digits yet is still a prefix.
        EntryCase{"0x1F600", kDec, Outcome::Marked, kHex, "1F600", 0, kHexNote},
        EntryCase{"0X1f600", kDec, Outcome::Marked, kHex, "1f600", 0, kHexNote},
        EntryCase{"0x", kDec, Outcome::Marked, kHex, "", 0, kHexNote},
        EntryCase{"U+1F600", kDec, Outcome::Marked, kHex, "1F600", 0, "U+ starts a hexadecimal number"},
        EntryCase{"u+00e9", kDec, Outcome::Marked, kHex, "00e9", 0, "U+ starts a hexadecimal number"},
        EntryCase{"&H7F", kDec, Outcome::Marked, kHex, "7F", 0, "&H starts a hexadecimal number"},
        EntryCase{"&h7f", kDec, Outcome::Marked, kHex, "7f", 0, "&H starts a hexadecimal number"},
        EntryCase{"0o17", kDec, Outcome::Marked, kOct, "17", 0, "0o starts an octal number"},
        EntryCase{"0O17", kHex, Outcome::Marked, kOct, "17", 0, "0o starts an octal number"},
        EntryCase{"0b101", kDec, Outcome::Marked, kBin, "101", 0, "0b starts a binary number"},
        EntryCase{"0B101", kBin, Outcome::Marked, kBin, "101", 0, "0b starts a binary number"},
        EntryCase{"0x1F", kHex, Outcome::Marked, kHex, "1F", 0, kHexNote},
        EntryCase{"0x7", kOct, Outcome::Marked, kHex, "7", 0, kHexNote},
        // A trailing h, after hexadecimal digits only.
        EntryCase{"1Bh", kDec, Outcome::Marked, kHex, "1B", 0, kTrailingNote},
        EntryCase{"12H", kDec, Outcome::Marked, kHex, "12", 0, kTrailingNote},
        EntryCase{"1Bh", kHex, Outcome::Marked, kHex, "1B", 0, kTrailingNote},
        EntryCase{"17h", kOct, Outcome::Marked, kHex, "17", 0, kTrailingNote},
        EntryCase{"101h", kBin, Outcome::Marked, kHex, "101", 0, kTrailingNote},
        EntryCase{"0Bh", kDec, Outcome::Marked, kHex, "0B", 0, kTrailingNote},  // not a binary 0b
        EntryCase{"h", kDec, Outcome::Refused, kDec, "", 0, "h is not a decimal digit"},
        EntryCase{"1Gh", kDec, Outcome::Refused, kDec, "", 1, "G and h are not decimal digits"},
        // What the system on show reads as it stands keeps its meaning.
        EntryCase{"0b1", kHex, Outcome::Digits, kHex, "0b1", 0, ""},
        EntryCase{"0B1F", kHex, Outcome::Digits, kHex, "0B1F", 0, ""},
        // The start of a prefix that is a digit nowhere waits for the rest.
        EntryCase{"U", kDec, Outcome::PrefixStart, kHex, "", 0, "U+ starts a hexadecimal number"},
        EntryCase{"u", kBin, Outcome::PrefixStart, kHex, "", 0, "U+ starts a hexadecimal number"},
        EntryCase{"&", kHex, Outcome::PrefixStart, kHex, "", 0, "&H starts a hexadecimal number"},
        EntryCase{"U1", kDec, Outcome::Refused, kDec, "", 0, "U is not a decimal digit"},
        // Refused: measured against the prefix's system where there is one, each character once.
        EntryCase{"12x", kDec, Outcome::Refused, kDec, "", 2, "x is not a decimal digit"},
        EntryCase{"x1x2", kDec, Outcome::Refused, kDec, "", 0, "x is not a decimal digit"},
        EntryCase{"0x1G", kDec, Outcome::Refused, kHex, "", 3, "G is not a hexadecimal digit"},
        EntryCase{"0x1Fh", kHex, Outcome::Refused, kHex, "", 4, "h is not a hexadecimal digit"},
        EntryCase{"0b102", kDec, Outcome::Refused, kBin, "", 4, "2 is not a binary digit"},
        EntryCase{"8", kOct, Outcome::Refused, kOct, "", 0, "8 is not an octal digit"},
        EntryCase{"1,234.5", kDec, Outcome::Refused, kDec, "", 1, "\u201C,\u201D and \u201C.\u201D are not decimal digits"},
        EntryCase{" 12", kDec, Outcome::Refused, kDec, "", 0, "A space is not a decimal digit"},
        EntryCase{"-1 2", kDec, Outcome::Refused, kDec, "", 0, "\u201C-\u201D and a space are not decimal digits"},
        EntryCase{"1\t2", kDec, Outcome::Refused, kDec, "", 1, "<TAB> is not a decimal digit"},
        EntryCase{"12\u00A0", kDec, Outcome::Refused, kDec, "", 2, "<NBSP> is not a decimal digit"},
        EntryCase{"7\u20AC\U0001F600", kHex, Outcome::Refused, kHex, "", 1,
                  "\u201C\u20AC\u201D and \u201C\U0001F600\u201D are not hexadecimal digits"},
        EntryCase{"1\xFF", kDec, Outcome::Refused, kDec, "", 1, "\u201C\uFFFD\u201D is not a decimal digit"},  // not UTF-8
        EntryCase{"1<b>", kDec, Outcome::Refused, kDec, "", 1, "\u201C<\u201D, b and \u201C>\u201D are not decimal digits"},
        EntryCase{"abcdef", kDec, Outcome::Refused, kDec, "", 0, "a, b, c and 3 more are not decimal digits"},
        // Too long to count, with or without a prefix.
        EntryCase{std::string(32768, '1'), kBin, Outcome::TooLong, kBin, "", 32767,
                  "A number has at most 32767 digits"},
        EntryCase{"0x" + std::string(32768, '0'), kDec, Outcome::TooLong, kHex, "", 32769,
                  "A number has at most 32767 digits"},
        EntryCase{std::string(32768, '1') + "x", kDec, Outcome::Refused, kDec, "", 32768,
                  "x is not a decimal digit"}));

// Empty text reads as 0, and leading zeros of any count are skipped, so the 50002-character text
// still gives 42. A bad digit or an unknown system returns -1 instead of throwing.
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

// Each text here is at least 2147483648, one past the value read in ReadsEachSystem. In
// hexadecimal this is "80000000", in octal "20000000000", and in binary a 1 followed by 31 zeros.
TEST(ReadNumberTest, ValuesAboveLargestNumberOverflowInEverySystem) {
  EXPECT_THROW(ReadNumber("2147483648", kDecimalSystem), OverflowError);
  EXPECT_THROW(ReadNumber("99999999999999999999999", kDecimalSystem), OverflowError);
  EXPECT_THROW(ReadNumber("80000000", kHexadecimalSystem), OverflowError);
  EXPECT_THROW(ReadNumber("20000000000", kOctalSystem), OverflowError);
  EXPECT_THROW(ReadNumber("1" + std::string(31, '0'), kBinarySystem), OverflowError);
}

}  // namespace
}  // namespace glyphwell
