#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glyphwell {

// What the desktop's search shows for a query: a character, or an emoji sequence, and its name.
struct ProviderMatch {
  std::u32string chars;
  std::string name;  // "SNOWMAN", "woman technologist"; empty where Unicode gives none

  friend bool operator==(const ProviderMatch&, const ProviderMatch&) = default;
};

// A desktop's search asks at every key typed; a list longer than this is not read there.
inline constexpr std::size_t kMostMatches = 20;
// The longest query searched. Whatever a caller sends, one search costs about the same: a longer
// query is cut here (at a character's start), never searched whole.
inline constexpr std::size_t kMostQueryBytes = 256;

// The query as searched: at most kMostQueryBytes, cut back to the start of a UTF-8 character.
std::string_view CapQuery(std::string_view query);

// What the query names, best first, at most kMostMatches: the characters of the three tables' rows
// it finds, each code point once, then what it names in the rest of Unicode.
std::vector<ProviderMatch> ProviderMatches(std::string_view query);

// A match's id for the desktop: its code points in hexadecimal joined by '-' ("2603",
// "1F469-200D-1F4BB"), so that an id alone says what to copy.
std::string MatchId(std::u32string_view chars);
// The match an id names, named anew; nothing for an id that is not one: any other text, a
// surrogate or a number beyond U+10FFFF, more code points than a sequence has.
std::optional<ProviderMatch> MatchOfId(std::string_view id);

// "U+2603 SNOWMAN"; a sequence shows each of its code points.
std::string MatchDescription(const ProviderMatch& match);
// The UTF-8 of the match's characters: what a copy puts on the clipboard.
std::string MatchText(const ProviderMatch& match);

}  // namespace glyphwell
