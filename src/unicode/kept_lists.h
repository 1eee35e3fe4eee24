#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace glyphwell {

// The characters a user keeps: favourites (code points, in code point order), the characters last
// copied (a code point or an emoji sequence each, most recent first) and the characters collected
// to copy together.
inline constexpr std::size_t kMostFavourites = 256;
inline constexpr std::size_t kMostRecent = 32;
inline constexpr std::size_t kMostCollected = 512;        // code points of the collected text
inline constexpr std::size_t kLongestKeptSequence = 16;  // code points; the longest emoji sequence has 10

// The pseudo-block that shows the favourites, first in a block chooser.
inline constexpr std::string_view kFavouritesBlockName = "Favourites";

// In the settings file a list is ASCII: its entries separated by commas, an entry's code points by
// a space, each in hexadecimal with or without "U+", in either case: "2603,1F600,1F469 200D 1F4BB".
// A settings value reads back at most 254 characters, so a longer list goes on in keys numbered
// from 2 (Favourites, Favourites2, ...), each broken between two entries. Reading stops at the
// first empty or missing key, and at kMostKeptKeys.
inline constexpr std::size_t kKeptValueRoom = 254;
inline constexpr std::size_t kMostKeptKeys = 32;

// The name of the key that holds the list's part `index` (0: the name itself).
std::string KeptKey(std::string_view name, std::size_t index);

// One entry: a code point or a sequence of them, each a Unicode scalar value; none for anything
// else (a bad digit, a value beyond U+10FFFF, a surrogate, an empty or over-long entry).
std::optional<std::u32string> ParseKeptEntry(std::string_view text);
std::string FormatKeptEntry(std::u32string_view chars);

// Every well-formed entry of the keys' values in order; an entry that is not is passed over.
std::vector<std::u32string> ReadKeptEntries(std::span<const std::string> values);
// The values of the keys for the entries, none for an empty list.
std::vector<std::string> KeptValues(std::span<const std::u32string> entries);

// Each list as its keys' values read it, junk left out and cut to the list's size: favourites
// single code points, unique and sorted; recent entries unique, the first kept; the collected text
// whole code points up to kMostCollected.
std::vector<char32_t> ReadFavourites(std::span<const std::string> values);
std::vector<std::u32string> ReadRecent(std::span<const std::string> values);
std::u32string ReadCollected(std::span<const std::string> values);
std::vector<std::string> FavouritesValues(std::span<const char32_t> favourites);
std::vector<std::string> CollectedValues(std::u32string_view collected);

// Ctrl+D on a character: a favourite is removed, any other scalar value added in its place in
// code point order, unless the list is full.
enum class FavouriteChange { Added, Removed, Refused };
FavouriteChange ToggleFavourite(std::vector<char32_t>& favourites, char32_t codePoint);

// A copied character or sequence goes first; an earlier copy of it leaves its place, and the
// oldest falls off beyond kMostRecent. False (and no change) for what no entry can hold.
bool AddRecent(std::vector<std::u32string>& recent, std::u32string_view chars);

bool IsScalarValue(char32_t codePoint);

}  // namespace glyphwell
