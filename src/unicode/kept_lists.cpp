/*
 * Turns the kept lists into setting values and back again. An entry is one character or emoji
 * sequence, written as hexadecimal code points separated by blanks; entries are joined by commas
 * into values that are packed up to kKeptValueRoom, one value per numbered key. The readers skip
 * entries they cannot parse, then apply each list's own rules: favourites are single code points,
 * sorted and unique, recent entries keep their order without repeats, and the collected text is
 * joined back whole.
 */
#include "unicode/kept_lists.h"

#include <algorithm>

#include "base/hex_digits.h"

namespace glyphwell {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<char32_t> ParseCodePoint(std::string_view token) {
  // Accepts an optional U+ or u+ prefix, so "U+1F600", "u+1f600" and "1F600" all give 0x1F600; a
  // bare "U+" keeps its prefix and fails on the U.
  if (token.size() > 2 && (token[0] == 'U' || token[0] == 'u') && token[1] == '+') token.remove_prefix(2);
  // Eight digits allow padded values and keep the sum far from overflowing.
  if (token.empty() || token.size() > 8) return std::nullopt;
  char32_t value = 0;
  for (const char c : token) {
    int digit = 0;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else return std::nullopt;
    value = value * 16 + static_cast<char32_t>(digit);
  }
  // A surrogate such as D800, or anything above 10FFFF, parses but is refused here.
  if (!IsScalarValue(value)) return std::nullopt;
  return value;
}

bool IsKeepable(std::u32string_view chars) {
  return !chars.empty() && chars.size() <= kLongestKeptSequence && std::all_of(chars.begin(), chars.end(), IsScalarValue);
}

std::vector<std::string> ValuesOf(std::span<const std::u32string> entries, std::size_t mostKeys) {
  std::vector<std::string> values;
  std::string value;
  for (const std::u32string& entry : entries) {
    const std::string text = FormatKeptEntry(entry);
    // A new value starts only when the current one already holds something, so a single entry
    // longer than the room still gets a value of its own.
    if (!value.empty() && value.size() + 1 + text.size() > kKeptValueRoom) {
      // Stopping one short keeps the count within mostKeys, because the value being filled is
      // pushed after the loop: with mostKeys 3, two full values plus the last one make 3, and the
      // entries after it are dropped.
      if (values.size() + 1 == mostKeys) break;  // what could not be read back is not written
      values.push_back(std::move(value));
      value.clear();
    }
    if (!value.empty()) value += ',';
    value += text;
  }
  if (!value.empty()) values.push_back(std::move(value));
  return values;
}

}  // namespace

bool IsScalarValue(char32_t codePoint) { return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF); }

std::string KeptKey(std::string_view name, std::size_t index) {
  std::string key(name);
  // The first key is the bare name, and the numbering then starts at 2: Recent, Recent2, Recent3.
  if (index > 0) key += std::to_string(index + 1);
  return key;
}

std::optional<std::u32string> ParseKeptEntry(std::string_view text) {
  std::u32string chars;
  text = Trimmed(text);
  while (!text.empty()) {
    // npos is the largest size_t, so the minimum is the first space or tab, or npos when there is
    // neither.
    const std::size_t end = std::min(text.find(' '), text.find('\t'));
    const std::optional<char32_t> codePoint = ParseCodePoint(text.substr(0, end));
    // One bad token, or one code point more than the longest kept sequence, rejects the whole
    // entry.
    if (!codePoint || chars.size() == kLongestKeptSequence) return std::nullopt;
    chars += *codePoint;
    text = end == std::string_view::npos ? std::string_view() : Trimmed(text.substr(end));
  }
  if (chars.empty()) return std::nullopt;
  return chars;
}

std::string FormatKeptEntry(std::u32string_view chars) {
  std::string text;
  for (const char32_t c : chars) {
    if (!text.empty()) text += ' ';
    text += UpperHex(c, 4);
  }
  return text;
}

std::vector<std::u32string> ReadKeptEntries(std::span<const std::string> values) {
  std::vector<std::u32string> entries;
  for (std::string_view value : values) {
    while (!value.empty()) {
      const std::size_t comma = value.find(',');
      if (std::optional<std::u32string> entry = ParseKeptEntry(value.substr(0, comma))) entries.push_back(std::move(*entry));
      value = comma == std::string_view::npos ? std::string_view() : value.substr(comma + 1);
    }
  }
  return entries;
}

std::vector<std::string> KeptValues(std::span<const std::u32string> entries) { return ValuesOf(entries, kMostKeptKeys); }

std::vector<char32_t> ReadFavourites(std::span<const std::string> values) {
  std::vector<char32_t> favourites;
  for (const std::u32string& entry : ReadKeptEntries(values)) {
    if (entry.size() == 1) favourites.push_back(entry.front());
  }
  // Sorted and unique for the binary searches in IsFavourite and ToggleFavourite; cutting after
  // the sort keeps the lowest code points.
  std::sort(favourites.begin(), favourites.end());
  favourites.erase(std::unique(favourites.begin(), favourites.end()), favourites.end());
  if (favourites.size() > kMostFavourites) favourites.resize(kMostFavourites);
  return favourites;
}

std::vector<std::u32string> ReadRecent(std::span<const std::string> values) {
  std::vector<std::u32string> recent;
  for (std::u32string& entry : ReadKeptEntries(values)) {
    if (recent.size() == kMostRecent) break;
    // A repeat keeps its first, most recent place; the cap counts the entries kept, not the
    // entries read.
    if (std::find(recent.begin(), recent.end(), entry) == recent.end()) recent.push_back(std::move(entry));
  }
  return recent;
}

std::u32string ReadCollected(std::span<const std::string> values) {
  std::u32string collected;
  for (const std::u32string& entry : ReadKeptEntries(values)) {
    // Stops at the first entry that would overflow instead of skipping it, so later, shorter
    // entries are not pulled in after a gap.
    if (collected.size() + entry.size() > kMostCollected) break;
    collected += entry;
  }
  return collected;
}

std::vector<std::string> FavouritesValues(std::span<const char32_t> favourites) {
  std::vector<std::u32string> entries;
  entries.reserve(favourites.size());
  for (const char32_t c : favourites) entries.emplace_back(1, c);
  return KeptValues(entries);
}

// One entry per code point: the text comes back whole, sequences, marks and spaces too.
std::vector<std::string> CollectedValues(std::u32string_view collected) {
  std::vector<std::u32string> entries;
  for (const char32_t c : collected.substr(0, kMostCollected)) {
    if (IsScalarValue(c)) entries.emplace_back(1, c);
  }
  return KeptValues(entries);
}

FavouriteChange ToggleFavourite(std::vector<char32_t>& favourites, char32_t codePoint) {
  const auto place = std::lower_bound(favourites.begin(), favourites.end(), codePoint);
  if (place != favourites.end() && *place == codePoint) {
    favourites.erase(place);
    return FavouriteChange::Removed;
  }
  // Removal is checked first, so a favourite can always lose its star even while the list is full.
  if (!IsScalarValue(codePoint) || favourites.size() >= kMostFavourites) return FavouriteChange::Refused;
  favourites.insert(place, codePoint);
  return FavouriteChange::Added;
}

bool AddRecent(std::vector<std::u32string>& recent, std::u32string_view chars) {
  if (!IsKeepable(chars)) return false;
  const auto earlier = std::find(recent.begin(), recent.end(), chars);
  // A repeat moves to the front instead of appearing twice, and the oldest entry falls off beyond
  // kMostRecent.
  if (earlier != recent.end()) recent.erase(earlier);
  recent.insert(recent.begin(), std::u32string(chars));
  if (recent.size() > kMostRecent) recent.resize(kMostRecent);
  return true;
}

}  // namespace glyphwell
