#include "provider/provider_matches.h"

#include <algorithm>
#include <cstdio>

#include "chars/char_facts.h"
#include "chars/char_names.h"
#include "find/find_rows.h"
#include "tables/ansi.h"
#include "unicode/unicode_find.h"

namespace glyphwell {

namespace {

// The longest fully-qualified emoji sequences (families, kisses with skin tones) have ten.
constexpr std::size_t kMostIdCodePoints = 16;

bool IsScalarValue(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

std::string NameOf(std::u32string_view chars) {
  if (chars.size() == 1) return CharacterName(chars[0]).value_or("");
  return std::string(SequenceName(chars).value_or(""));
}

}  // namespace

std::string_view CapQuery(std::string_view query) {
  if (query.size() <= kMostQueryBytes) return query;
  std::size_t end = kMostQueryBytes;
  // Back over continuation bytes, at most the three a character has.
  for (int i = 0; i < 3 && end > 0 && (static_cast<unsigned char>(query[end]) & 0xC0) == 0x80; ++i) --end;
  return query.substr(0, end);
}

std::vector<ProviderMatch> ProviderMatches(std::string_view query) {
  query = CapQuery(query);
  std::vector<ProviderMatch> matches;
  const auto known = [&matches](std::u32string_view chars) {
    return std::any_of(matches.begin(), matches.end(), [chars](const ProviderMatch& m) { return m.chars == chars; });
  };
  for (const FoundRow& row : FindRows(query)) {
    // The key table's rows are keys, not characters.
    if (row.table == TableKind::VirtualKey) continue;
    const std::u32string chars(1, AnsiToCodePoint(static_cast<unsigned char>(row.code)));
    if (known(chars)) continue;
    matches.push_back({chars, NameOf(chars)});
    if (matches.size() == kMostMatches) return matches;
  }
  // Asked for as many more as can be shown, and some to spare for those the tables already gave.
  for (UnicodeFound& found : FindUnicode(query, kMostMatches + matches.size())) {
    if (known(found.chars)) continue;
    matches.push_back({std::move(found.chars), std::move(found.name)});
    if (matches.size() == kMostMatches) break;
  }
  return matches;
}

std::string MatchId(std::u32string_view chars) {
  std::string id;
  for (const char32_t c : chars) {
    char hex[12];
    std::snprintf(hex, sizeof hex, "%s%04X", id.empty() ? "" : "-", static_cast<unsigned>(c));
    id += hex;
  }
  return id;
}

std::optional<ProviderMatch> MatchOfId(std::string_view id) {
  // Six digits and a '-' a code point at most: anything longer is refused before it is read.
  if (id.size() > kMostIdCodePoints * 7) return std::nullopt;
  std::u32string chars;
  while (!id.empty()) {
    if (chars.size() == kMostIdCodePoints) return std::nullopt;
    const std::size_t end = std::min(id.find('-'), id.size());
    const std::string_view hex = id.substr(0, end);
    if (hex.size() < 4 || hex.size() > 6) return std::nullopt;
    char32_t c = 0;
    for (const char digit : hex) {
      if (digit >= '0' && digit <= '9') c = c * 16 + static_cast<char32_t>(digit - '0');
      else if (digit >= 'A' && digit <= 'F') c = c * 16 + static_cast<char32_t>(digit - 'A' + 10);
      else return std::nullopt;
    }
    if (!IsScalarValue(c)) return std::nullopt;
    chars += c;
    if (end == id.size()) break;
    id.remove_prefix(end + 1);
    if (id.empty()) return std::nullopt;  // a trailing '-'
  }
  if (chars.empty()) return std::nullopt;
  return ProviderMatch{chars, NameOf(chars)};
}

std::string MatchDescription(const ProviderMatch& match) {
  std::string text;
  for (const char32_t c : match.chars) {
    char notation[12];
    std::snprintf(notation, sizeof notation, "U+%04X ", static_cast<unsigned>(c));
    text += notation;
  }
  if (match.name.empty()) text.pop_back();
  return text + match.name;
}

std::string MatchText(const ProviderMatch& match) {
  std::string text;
  for (const char32_t c : match.chars) text += Utf8Encode(c);
  return text;
}

}  // namespace glyphwell
