/*
 * Tests the text form in which lists of kept characters are stored. One entry is
 * whitespace-separated hexadecimal scalar values, with an optional "U+" prefix in either case. A
 * list is comma-separated entries spread over several string values, whose keys come from KeptKey.
 * The parameterised cases fix what ParseKeptEntry accepts. The Read functions are checked to skip
 * malformed entries and cap each list, and the writers to round-trip through values of bounded
 * size. The last two tests cover in-memory edits: AddRecent moves an entry to the front and evicts
 * the oldest, and ToggleFavourite keeps code point order and refuses when full.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "unicode/kept_lists.h"

namespace glyphwell {
namespace {

struct EntryCase {
  // The text to parse.
  std::string text;
  // nullopt where the text must be refused.
  std::optional<std::u32string> chars;
};

class KeptEntryTest : public ::testing::TestWithParam<EntryCase> {};

// The streamed text names the failing case, since one body runs them all.
TEST_P(KeptEntryTest, ReadsScalarValuesAndNothingElse) {
  EXPECT_EQ(ParseKeptEntry(GetParam().text), GetParam().chars) << GetParam().text;
}

// Sixteen "41"s give sixteen A's and seventeen are refused, so sixteen is the longest accepted
// entry. Surrogates and values past 10FFFF are refused. So are "0x" and "-", and over-long numbers
// such as "100000000000000041" rather than keeping their low digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeptEntryTest,
    ::testing::Values(EntryCase{"2603", U"\u2603"}, EntryCase{"U+1F600", U"\U0001F600"}, EntryCase{"u+1f600", U"\U0001F600"},
                      EntryCase{" 1F469  200D\t1F4BB ", U"\U0001F469\u200D\U0001F4BB"}, EntryCase{"0", std::u32string(1, U'\0')},
                      EntryCase{"00002603", U"\u2603"}, EntryCase{"10FFFF", U"\U0010FFFF"},
                      EntryCase{"110000", std::nullopt}, EntryCase{"D800", std::nullopt}, EntryCase{"FFFFFFFFF", std::nullopt},
                      EntryCase{"100000000000000041", std::nullopt}, EntryCase{"-41", std::nullopt}, EntryCase{"0x41", std::nullopt},
                      EntryCase{"U+", std::nullopt}, EntryCase{"", std::nullopt}, EntryCase{"  ", std::nullopt},
                      EntryCase{"41 zz", std::nullopt}, EntryCase{"2603;1F600", std::nullopt},
                      EntryCase{"41 41 41 41 41 41 41 41 41 41 41 41 41 41 41 41", std::u32string(16, U'A')},
                      EntryCase{"41 41 41 41 41 41 41 41 41 41 41 41 41 41 41 41 41", std::nullopt}));

TEST(KeptListsTest, HostileValuesGiveTheWellFormedEntriesOnly) {
  // The first value holds 2603, 1F600, a repeated 2603, a three-point sequence and 41, among junk,
  // an empty entry, 110000, D800 and an overflowing number. Then come an empty value and "42".
  const std::vector<std::string> values = {"2603,junk,1F600,,2603, 110000 ,1F469 200D 1F4BB,41,D800,FFFFFFFFFFFF", "", "42"};
  // Favourites keep single code points only, sorted and once each: the sequence is dropped and 41
  // sorts before 2603.
  EXPECT_EQ(ReadFavourites(values), (std::vector<char32_t>{0x41, 0x42, 0x2603, 0x1F600}));
  // Recent keeps read order, drops the repeated 2603 and runs on into the next value's 42.
  EXPECT_EQ(ReadRecent(values), (std::vector<std::u32string>{U"\u2603", U"\U0001F600", U"\U0001F469\u200D\U0001F4BB", U"A", U"B"}));
  // Collected concatenates every entry, repeats included.
  EXPECT_EQ(ReadCollected(values), U"\u2603\U0001F600\u2603\U0001F469\u200D\U0001F4BBAB");
}

TEST(KeptListsTest, ThousandsOfEntriesAreCutToTheListsSize) {
  std::vector<std::string> values;
  std::string value;
  // Each entry is followed by a comma, so the reader must also take a trailing one.
  for (char32_t c = 0x4E00; c < 0x4E00 + 5000; ++c) value += FormatKeptEntry(std::u32string(1, c)) + ",";
  values.push_back(value);
  EXPECT_EQ(ReadFavourites(values).size(), kMostFavourites);
  // The cut keeps the first entries in read order.
  EXPECT_EQ(ReadFavourites(values).back(), 0x4E00 + kMostFavourites - 1);
  EXPECT_EQ(ReadRecent(values).size(), kMostRecent);
  EXPECT_EQ(ReadCollected(values).size(), kMostCollected);
}

// Written lists must come back whole through values of at most kKeptValueRoom characters.
TEST(KeptListsTest, ListsComeBackThroughShortValues) {
  std::vector<char32_t> favourites;
  // A step of 3 makes the favourites non-adjacent, filled to exactly the cap.
  for (char32_t c = 0x1F300; favourites.size() < kMostFavourites; c += 3) favourites.push_back(c);
  std::vector<std::u32string> recent;
  for (char32_t c = 0; recent.size() < kMostRecent; ++c) {
    // Each entry is kLongestKeptSequence long: repeated U+1F469, one of five skin-tone modifiers,
    // then the counter itself (starting at U+0000). This keeps entries distinct and forces several
    // values.
    recent.push_back(std::u32string(kLongestKeptSequence - 2, U'\U0001F469') + std::u32string(1, 0x1F3FB + c % 5) + std::u32string(1, c));
  }
  // Seven mixed characters, then U+10FFFD up to exactly kMostCollected.
  const std::u32string collected = U"a\u0301 \U0001F469\u200D\U0001F4BB\u2192" + std::u32string(kMostCollected - 7, U'\U0010FFFD');

  const std::vector<std::string> favouriteValues = FavouritesValues(favourites);
  const std::vector<std::string> recentValues = KeptValues(recent);
  const std::vector<std::string> collectedValues = CollectedValues(collected);
  // Every list must need more than one value but no more than kMostKeptKeys, and no value may
  // begin or end with a comma.
  for (const auto* values : {&favouriteValues, &recentValues, &collectedValues}) {
    EXPECT_GT(values->size(), 1u);
    EXPECT_LE(values->size(), kMostKeptKeys);
    for (const std::string& v : *values) {
      EXPECT_LE(v.size(), kKeptValueRoom);
      EXPECT_NE(v.front(), ',');
      EXPECT_NE(v.back(), ',');
    }
  }
  EXPECT_EQ(ReadFavourites(favouriteValues), favourites);
  EXPECT_EQ(ReadRecent(recentValues), recent);
  EXPECT_EQ(ReadCollected(collectedValues), collected);
  // A short list fits in one value: upper-case hex, no prefix, commas without spaces.
  EXPECT_EQ(FavouritesValues(std::vector<char32_t>{0x2603, 0x1F600}), std::vector<std::string>{"2603,1F600"});
  EXPECT_TRUE(KeptValues({}).empty());
  // Index 0 is the bare name; index n appends n + 1.
  EXPECT_EQ(KeptKey("Favourites", 0), "Favourites");
  EXPECT_EQ(KeptKey("Favourites", 1), "Favourites2");
}

TEST(KeptListsTest, RecentPutsTheLatestFirstOnceAndForgetsTheOldest) {
  std::vector<std::u32string> recent;
  for (char32_t c = U'a'; c < U'a' + kMostRecent; ++c) EXPECT_TRUE(AddRecent(recent, std::u32string(1, c)));
  // Re-adding "c" to a full list moves it to the front and leaves one copy.
  EXPECT_TRUE(AddRecent(recent, U"c"));
  EXPECT_EQ(recent.size(), kMostRecent);
  EXPECT_EQ(recent[0], U"c");
  EXPECT_EQ(recent[1], std::u32string(1, U'a' + kMostRecent - 1));
  EXPECT_EQ(std::count(recent.begin(), recent.end(), U"c"), 1);
  EXPECT_TRUE(AddRecent(recent, U"\U0001F469\u200D\U0001F4BB"));
  EXPECT_EQ(recent.size(), kMostRecent);
  // Adding a new entry to the full list evicts the oldest.
  EXPECT_EQ(recent.back(), U"b");  // "a" fell off

  const std::vector<std::u32string> before = recent;
  // Empty, a lone surrogate and one over kLongestKeptSequence are refused and change nothing.
  for (const std::u32string& refused : {std::u32string(), std::u32string(1, 0xD800), std::u32string(kLongestKeptSequence + 1, U'x')}) {
    EXPECT_FALSE(AddRecent(recent, refused));
  }
  EXPECT_EQ(recent, before);
}

TEST(KeptListsTest, ToggleStarsInCodePointOrderUntilTheListIsFull) {
  std::vector<char32_t> favourites;
  EXPECT_EQ(ToggleFavourite(favourites, 0x2603), FavouriteChange::Added);
  EXPECT_EQ(ToggleFavourite(favourites, 0x41), FavouriteChange::Added);
  // 41 went in before 2603, keeping code point order.
  EXPECT_EQ(favourites, (std::vector<char32_t>{0x41, 0x2603}));
  EXPECT_EQ(ToggleFavourite(favourites, 0x2603), FavouriteChange::Removed);
  EXPECT_EQ(ToggleFavourite(favourites, 0xDC00), FavouriteChange::Refused);
  EXPECT_EQ(ToggleFavourite(favourites, 0x110000), FavouriteChange::Refused);
  EXPECT_EQ(favourites, std::vector<char32_t>{0x41});

  // Fills with CJK ideographs from U+4E00 until the cap.
  for (char32_t c = 0x4E00; favourites.size() < kMostFavourites; ++c) ToggleFavourite(favourites, c);
  EXPECT_EQ(ToggleFavourite(favourites, 0x2603), FavouriteChange::Refused);
  // A full list refuses additions, yet removals still work.
  EXPECT_EQ(ToggleFavourite(favourites, 0x41), FavouriteChange::Removed);  // a full list still lets go
}

}  // namespace
}  // namespace glyphwell
