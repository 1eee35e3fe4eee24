#include "unicode/unicode_find.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <utility>

// The C API only: the core links ICU's common library and nothing of its C++ side.
#define U_SHOW_CPLUSPLUS_API 0
#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/utf16.h>

#include "base/hex_digits.h"
#include "chars/char_facts.h"
#include "chars/char_names.h"
#include "chars/html_references.h"
#include "find/code_notation.h"
#include "unicode/unicode_tables.h"

namespace glyphwell {
namespace {

namespace tables = unicode_tables;

constexpr char32_t kFirstBeyondTables = 0x100;
constexpr char32_t kVariationSelector16 = 0xFE0F;

std::string_view TableText(std::uint32_t offset, std::size_t length) { return {tables::kText + offset, length}; }

std::u32string_view SequenceChars(std::size_t index) {
  const tables::PackedSequence& s = tables::kSequences[index];
  return {tables::kSequenceCodePoints + s.chars, s.charCount};
}

std::string_view SequenceText(std::size_t index) {
  const tables::PackedSequence& s = tables::kSequences[index];
  return TableText(s.name, s.nameLength);
}

std::optional<std::size_t> SequenceIndex(std::u32string_view chars) {
  const tables::PackedSequence* begin = tables::kSequences;
  const tables::PackedSequence* end = begin + tables::kSequenceCount;
  const auto found = std::partition_point(begin, end, [&](const tables::PackedSequence& s) {
    return SequenceChars(static_cast<std::size_t>(&s - begin)) < chars;
  });
  if (found == end || SequenceChars(static_cast<std::size_t>(found - begin)) != chars) return std::nullopt;
  return static_cast<std::size_t>(found - begin);
}

// One of the characters the Unicode view holds: assigned, and neither private use nor a surrogate.
bool IsCharacter(char32_t cp) {
  if (cp > 0x10FFFF) return false;
  const int type = u_charType(static_cast<UChar32>(cp));
  return type != U_UNASSIGNED && type != U_PRIVATE_USE_CHAR && type != U_SURROGATE;
}

std::string Notation(char32_t cp) { return "U+" + UpperHex(cp, 4); }

// --- Words -------------------------------------------------------------------------------------

// A letter or digit beyond ASCII without its accents, in lower case: "Côte" is the word "cote".
char32_t FoldLetter(char32_t cp) {
  UErrorCode status = U_ZERO_ERROR;
  const UNormalizer2* nfd = unorm2_getNFDInstance(&status);
  UChar buffer[32];
  const int32_t length = U_SUCCESS(status) ? unorm2_getDecomposition(nfd, static_cast<UChar32>(cp), buffer, 32, &status) : 0;
  if (U_SUCCESS(status) && length > 0) {
    UChar32 first = 0;
    int32_t at = 0;
    U16_NEXT(buffer, at, length, first);
    cp = static_cast<char32_t>(first);
  }
  return static_cast<char32_t>(u_tolower(static_cast<UChar32>(cp)));
}

// Calls `word` with each word of UTF-8 text as the index keeps it: a run of letters and digits,
// folded. Anything else (blanks, hyphens, colons, the curly apostrophe of "man’s shoe") separates.
template <typename F>
void ForEachWord(std::string_view text, F&& word) {
  std::string current;
  const auto end = [&] {
    if (!current.empty()) word(std::string_view(current));
    current.clear();
  };
  std::size_t at = 0;
  while (at < text.size()) {
    // ASCII inline: this loop reads every name of Unicode when the index is built.
    const char c = text[at];
    if (static_cast<unsigned char>(c) < 0x80) {
      if (c >= 'A' && c <= 'Z') current += static_cast<char>(c - 'A' + 'a');
      else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) current += c;
      else end();
      ++at;
      continue;
    }
    std::size_t length = 0;
    const std::optional<char32_t> cp = DecodeUtf8At(text, at, length);
    if (cp && u_isalnum(static_cast<UChar32>(*cp))) {
      const char32_t folded = FoldLetter(*cp);
      if (folded < 0x80) current += static_cast<char>(folded);
      else current += Utf8Encode(folded);
    } else {
      end();
    }
    at += cp ? length : 1;
  }
  end();
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  ForEachWord(text, [&](std::string_view word) { words.emplace_back(word); });
  return words;
}

bool IsHexWord(std::string_view word) {
  return !word.empty() && word.size() <= 6 &&
         std::all_of(word.begin(), word.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// --- Code point intervals ------------------------------------------------------------------------

struct Interval {
  char32_t first;
  char32_t last;
  std::uint32_t range = 0;  // of the rule-made names, the run it is in
};
using Intervals = std::vector<Interval>;  // ascending, disjoint

Intervals Intersect(const Intervals& a, const Intervals& b) {
  Intervals out;
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    const char32_t first = std::max(a[i].first, b[j].first);
    const char32_t last = std::min(a[i].last, b[j].last);
    if (first <= last) out.push_back({first, last, a[i].range});
    (a[i].last < b[j].last ? i : j)++;
  }
  return out;
}

Intervals Subtract(const Intervals& a, const Intervals& b) {
  Intervals out;
  std::size_t j = 0;
  for (Interval piece : a) {
    while (j < b.size() && b[j].last < piece.first) ++j;
    std::size_t k = j;
    bool empty = false;
    while (k < b.size() && b[k].first <= piece.last) {
      if (b[k].first > piece.first) out.push_back({piece.first, b[k].first - 1, piece.range});
      if (b[k].last >= piece.last) {
        empty = true;
        break;
      }
      piece.first = b[k].last + 1;
      ++k;
    }
    if (!empty) out.push_back(piece);
  }
  return out;
}

// The code points whose name's hex word ("4E00" of CJK UNIFIED IDEOGRAPH-4E00: four digits at
// least, no leading zero beyond them) starts with the hex digits of `word`.
Intervals HexPrefix(std::string_view word) {
  std::uint64_t value = 0;
  for (const char c : word) value = value * 16 + static_cast<unsigned>(c <= '9' ? c - '0' : c - 'a' + 10);
  Intervals out;
  for (std::size_t digits = 4; digits <= 6; ++digits) {
    if (word.size() > digits || (digits > 4 && word.front() == '0')) continue;
    const unsigned shift = static_cast<unsigned>(4 * (digits - word.size()));
    const std::uint64_t least = digits == 4 ? 0 : std::uint64_t{1} << (4 * (digits - 1));
    const std::uint64_t most = std::min<std::uint64_t>((std::uint64_t{1} << (4 * digits)) - 1, 0x10FFFF);
    const std::uint64_t first = std::max(value << shift, least);
    const std::uint64_t last = std::min(((value + 1) << shift) - 1, most);
    if (first <= last) out.push_back({static_cast<char32_t>(first), static_cast<char32_t>(last)});
  }
  return out;
}

// --- The index ---------------------------------------------------------------------------------

enum Tier : int { kWholeName = 0, kBeginsName = 1, kWordsOfName = 2, kTiers = 3 };

// What an entry of the index names: a code point by its name, by ICU's correction of it, or by a
// name of the generated table; or an emoji sequence.
enum EntryKind : std::uint32_t { kName = 0, kCorrection = 1, kExtraName = 2, kSequence = 3 };

struct QueryWord {
  std::string text;
  std::uint32_t first = 0;  // the index's words starting with it: ids [first, last)
  std::uint32_t last = 0;
  bool whole = false;       // the word `first` is the query word itself
  bool Begins(std::uint16_t id) const { return id >= first && id < last; }
};

// The tier of a name, given as the ids of its words, for the query; none when it does not match.
// A trailing hex word of a rule-made name is not among the ids: the caller asks of it itself.
std::optional<Tier> MatchWords(const std::uint16_t* ids, std::size_t count, const std::vector<QueryWord>& query) {
  for (const QueryWord& q : query) {
    if (std::none_of(ids, ids + count, [&](std::uint16_t id) { return q.Begins(id); })) return std::nullopt;
  }
  if (query.size() > count) return kWordsOfName;
  for (std::size_t i = 0; i < query.size(); ++i) {
    if (!query[i].Begins(ids[i])) return kWordsOfName;
  }
  if (query.size() < count) return kBeginsName;
  for (std::size_t i = 0; i < query.size(); ++i) {
    if (!query[i].whole || ids[i] != query[i].first) return kBeginsName;
  }
  return kWholeName;
}

// A run of code points whose names are made by rule: the same words, then the code point in hex
// ("CJK UNIFIED IDEOGRAPH-4E00"). Kept as a range, not as a hundred thousand names.
struct RuleRange {
  char32_t first;
  char32_t last;
  std::string prefix;  // "CJK UNIFIED IDEOGRAPH"
  std::vector<std::uint16_t> words;
};

// One find's results before they are made into UnicodeFound: entries of the index and rule-made
// code points, by tier, each in code point order.
struct Hits {
  std::vector<std::uint32_t> entries[kTiers];
  Intervals ruleMade[kTiers];
};

class NameIndex {
 public:
  NameIndex();
  Hits Find(const std::vector<std::string>& words) const;
  // The first code point of the entry's target (a sequence's first), and whether it is a sequence.
  std::pair<char32_t, bool> Key(std::uint32_t entry) const;
  UnicodeFound Found(std::uint32_t entry) const;
  // A rule-made name is written here rather than asked of ICU: a query such as "cjk" has a hundred
  // thousand of them to write.
  UnicodeFound FoundRuleMade(const Interval& in, char32_t cp) const {
    return {std::u32string(1, cp), ruleRanges_[in.range].prefix + "-" + UpperHex(cp, 4), "name", false};
  }

 private:
  std::vector<QueryWord> Look(const std::vector<std::string>& words) const;
  std::string_view Word(std::uint32_t id) const { return std::string_view(words_).substr(wordStarts_[id], wordStarts_[id + 1] - wordStarts_[id]); }

  std::string words_;                       // every word of every name, sorted, one after another
  std::vector<std::uint32_t> wordStarts_;   // where word i starts in words_; one more at the end
  std::vector<std::uint32_t> entries_;      // kind << 24 | code point or table index, in key order
  std::vector<std::uint16_t> ids_;          // for each entry: its count of words, then their ids
  std::vector<RuleRange> ruleRanges_;
};

constexpr std::uint32_t Pack(EntryKind kind, std::uint32_t value) { return static_cast<std::uint32_t>(kind) << 24 | value; }
constexpr EntryKind KindOf(std::uint32_t entry) { return static_cast<EntryKind>(entry >> 24); }
constexpr std::uint32_t ValueOf(std::uint32_t entry) { return entry & 0xFFFFFF; }

std::pair<char32_t, bool> NameIndex::Key(std::uint32_t entry) const {
  switch (KindOf(entry)) {
    case kName:
    case kCorrection: return {static_cast<char32_t>(ValueOf(entry)), false};
    case kExtraName: return {tables::kExtraNames[ValueOf(entry)].codePoint, false};
    case kSequence: return {SequenceChars(ValueOf(entry)).front(), true};
  }
  return {0, false};
}

std::string IcuName(char32_t cp, UCharNameChoice choice) {
  char buffer[256];
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length = u_charName(static_cast<UChar32>(cp), choice, buffer, sizeof buffer, &status);
  if (U_FAILURE(status) || length <= 0 || length >= static_cast<int32_t>(sizeof buffer)) return {};
  return std::string(buffer, static_cast<std::size_t>(length));
}

UnicodeFound FoundCodePoint(char32_t cp, std::string match) {
  return {std::u32string(1, cp), CharacterName(cp).value_or(std::string()), std::move(match), false};
}

UnicodeFound FoundSequence(std::size_t index, std::string match) {
  return {std::u32string(SequenceChars(index)), std::string(SequenceText(index)), std::move(match), true};
}

UnicodeFound NameIndex::Found(std::uint32_t entry) const {
  const std::uint32_t value = ValueOf(entry);
  switch (KindOf(entry)) {
    case kName: break;
    case kCorrection: return FoundCodePoint(value, "alias: " + IcuName(value, U_CHAR_NAME_ALIAS));
    case kExtraName: {
      const tables::PackedName& extra = tables::kExtraNames[value];
      const std::string_view what = extra.kind == tables::kEmojiName ? "emoji name: " : "alias: ";
      return FoundCodePoint(extra.codePoint, std::string(what) + std::string(TableText(extra.name, extra.nameLength)));
    }
    case kSequence: return FoundSequence(value, "name");
  }
  return FoundCodePoint(value, "name");
}

// What the index is made from, before its words have their final, sorted ids. Everything is kept
// in a few flat arrays: the build's scraps are then a few large blocks, which go back to the
// system when freed, rather than tens of thousands of small ones left in the heap.
class IndexBuilder {
 public:
  struct Entry {
    char32_t first;          // the key: the code point, or the sequence's first
    std::uint32_t rank;      // then this, as the index orders one code point's names and sequences
    std::uint32_t packed;
    std::uint32_t words;     // where its word ids start in wordIds
    std::uint32_t count;
  };

  IndexBuilder() {
    entries.reserve(1 << 16);
    wordIds.reserve(1 << 18);
    slots_.assign(1 << 16, 0);
  }

  void Add(std::uint32_t packed, std::string_view name) {
    const std::size_t start = wordIds.size();
    ForEachWord(name, [&](std::string_view word) { wordIds.push_back(Id(word)); });
    entries.push_back({0, 0, packed, static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(wordIds.size() - start)});
  }

  void AddRuleMade(char32_t cp, std::string_view prefix) {
    if (!ranges.empty() && ranges.back().last + 1 == cp && ranges.back().prefix == prefix) {
      ranges.back().last = cp;
      return;
    }
    ranges.push_back({cp, cp, std::string(prefix)});
    ForEachWord(prefix, [&](std::string_view word) { Id(word); });  // so that they have ids when sorted
  }

  // A word's number in order of first sight, by open addressing over the flat word list.
  std::uint32_t Id(std::string_view word) {
    if (2 * (wordStarts.size() + 1) > slots_.size()) Grow();
    std::size_t slot = std::hash<std::string_view>{}(word) & (slots_.size() - 1);
    while (slots_[slot] != 0) {
      if (Word(slots_[slot] - 1) == word) return slots_[slot] - 1;
      slot = (slot + 1) & (slots_.size() - 1);
    }
    const auto id = static_cast<std::uint32_t>(wordStarts.size());
    wordStarts.push_back(static_cast<std::uint32_t>(wordText.size()));
    wordLengths.push_back(static_cast<std::uint8_t>(std::min<std::size_t>(word.size(), 255)));
    wordText += word.substr(0, 255);
    slots_[slot] = id + 1;
    return id;
  }

  std::string_view Word(std::uint32_t id) const { return std::string_view(wordText).substr(wordStarts[id], wordLengths[id]); }

  struct Range {
    char32_t first;
    char32_t last;
    std::string prefix;
  };
  std::vector<Entry> entries;
  std::vector<std::uint32_t> wordIds;
  std::vector<Range> ranges;
  std::string wordText;
  std::vector<std::uint32_t> wordStarts;
  std::vector<std::uint8_t> wordLengths;

 private:
  void Grow() {
    std::vector<std::uint32_t> old = std::move(slots_);
    slots_.assign(old.size() * 2, 0);
    for (const std::uint32_t id : old) {
      if (id == 0) continue;
      std::size_t slot = std::hash<std::string_view>{}(Word(id - 1)) & (slots_.size() - 1);
      while (slots_[slot] != 0) slot = (slot + 1) & (slots_.size() - 1);
      slots_[slot] = id;
    }
  }

  std::vector<std::uint32_t> slots_;  // word id + 1, or 0 for a free slot
};

// Whether the name is one made by rule from its code point, "...-4E00"; then the words before.
std::optional<std::string_view> RuleMadePrefix(char32_t cp, std::string_view name) {
  const std::size_t dash = name.rfind('-');
  if (dash == std::string_view::npos || dash == 0) return std::nullopt;
  const std::string_view hex = name.substr(dash + 1);
  if (hex.size() < 4 || hex.size() > 6 || (hex.size() > 4 && hex.front() == '0')) return std::nullopt;
  char32_t value = 0;
  for (const char c : hex) {
    if (c >= '0' && c <= '9') value = value * 16 + static_cast<char32_t>(c - '0');
    else if (c >= 'A' && c <= 'F') value = value * 16 + static_cast<char32_t>(c - 'A' + 10);
    else return std::nullopt;
  }
  if (value != cp) return std::nullopt;
  return name.substr(0, dash);
}

NameIndex::NameIndex() {
  IndexBuilder builder;
  struct Context {
    IndexBuilder* builder;
    EntryKind kind;
  };
  const auto add = [](void* context, UChar32 code, UCharNameChoice, const char* name, int32_t length) -> UBool {
    auto& c = *static_cast<Context*>(context);
    const std::string_view text(name, static_cast<std::size_t>(length));
    const auto cp = static_cast<char32_t>(code);
    const auto prefix = c.kind == kName ? RuleMadePrefix(cp, text) : std::nullopt;
    if (prefix) c.builder->AddRuleMade(cp, *prefix);
    else c.builder->Add(Pack(c.kind, cp), text);
    return true;
  };
  UErrorCode status = U_ZERO_ERROR;
  Context names{&builder, kName};
  u_enumCharNames(kFirstBeyondTables, 0x110000, add, &names, U_UNICODE_CHAR_NAME, &status);
  status = U_ZERO_ERROR;
  Context corrections{&builder, kCorrection};
  u_enumCharNames(kFirstBeyondTables, 0x110000, add, &corrections, U_CHAR_NAME_ALIAS, &status);

  for (std::size_t i = 0; i < tables::kExtraNameCount; ++i) {
    const tables::PackedName& extra = tables::kExtraNames[i];
    if (extra.codePoint < kFirstBeyondTables) continue;
    const std::string_view text = TableText(extra.name, extra.nameLength);
    // Most emoji go by their Unicode name in emoji-test.txt too: nothing to add for those.
    if (extra.kind == tables::kEmojiName && Words(text) == Words(IcuName(extra.codePoint, U_UNICODE_CHAR_NAME))) continue;
    builder.Add(Pack(kExtraName, static_cast<std::uint32_t>(i)), text);
  }
  for (std::size_t i = 0; i < tables::kSequenceCount; ++i) builder.Add(Pack(kSequence, static_cast<std::uint32_t>(i)), SequenceText(i));

  // Key order: by code point; of one code point its name, its correction, its other names, then
  // the sequences it starts, in their table's order.
  for (IndexBuilder::Entry& entry : builder.entries) {
    const auto [first, sequence] = Key(entry.packed);
    const EntryKind kind = KindOf(entry.packed);
    entry.first = first;
    entry.rank = kind == kSequence ? (1u << 24) + ValueOf(entry.packed) : kind == kExtraName ? 2 + ValueOf(entry.packed) : kind;
  }
  std::sort(builder.entries.begin(), builder.entries.end(), [](const auto& a, const auto& b) {
    return std::pair(a.first, a.rank) < std::pair(b.first, b.rank);
  });

  // Sorted words make every word that starts with a query word one run of ids.
  const std::size_t wordCount = builder.wordStarts.size();
  std::vector<std::uint32_t> order(wordCount);
  for (std::uint32_t i = 0; i < wordCount; ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return builder.Word(a) < builder.Word(b); });
  std::vector<std::uint16_t> finalId(wordCount);
  words_.reserve(builder.wordText.size());
  wordStarts_.reserve(wordCount + 1);
  for (std::uint32_t i = 0; i < wordCount; ++i) {
    finalId[order[i]] = static_cast<std::uint16_t>(i);
    wordStarts_.push_back(static_cast<std::uint32_t>(words_.size()));
    words_ += builder.Word(order[i]);
  }
  wordStarts_.push_back(static_cast<std::uint32_t>(words_.size()));

  entries_.reserve(builder.entries.size());
  ids_.reserve(builder.entries.size() + builder.wordIds.size());
  for (const IndexBuilder::Entry& entry : builder.entries) {
    entries_.push_back(entry.packed);
    ids_.push_back(static_cast<std::uint16_t>(entry.count));
    for (std::uint32_t i = 0; i < entry.count; ++i) ids_.push_back(finalId[builder.wordIds[entry.words + i]]);
  }
  for (const IndexBuilder::Range& range : builder.ranges) {
    RuleRange rule{range.first, range.last, range.prefix, {}};
    ForEachWord(range.prefix, [&](std::string_view word) { rule.words.push_back(finalId[builder.Id(word)]); });
    ruleRanges_.push_back(std::move(rule));
  }
}

std::vector<QueryWord> NameIndex::Look(const std::vector<std::string>& words) const {
  std::vector<QueryWord> query;
  const std::uint32_t count = static_cast<std::uint32_t>(wordStarts_.size() - 1);
  for (const std::string& text : words) {
    QueryWord q;
    q.text = text;
    std::uint32_t low = 0, high = count;
    while (low < high) {
      const std::uint32_t mid = low + (high - low) / 2;
      if (Word(mid) < text) low = mid + 1;
      else high = mid;
    }
    q.first = low;
    high = count;
    while (low < high) {
      const std::uint32_t mid = low + (high - low) / 2;
      if (Word(mid).substr(0, text.size()) == text) low = mid + 1;
      else high = mid;
    }
    q.last = low;
    q.whole = q.first < q.last && Word(q.first) == text;
    query.push_back(std::move(q));
  }
  return query;
}

Hits NameIndex::Find(const std::vector<std::string>& words) const {
  Hits hits;
  const std::vector<QueryWord> query = Look(words);
  const bool named = std::all_of(query.begin(), query.end(), [](const QueryWord& q) { return q.first < q.last; });
  if (named) {
    // An entry's target may come again under another name: keep its best tier, at its first place.
    std::pair<char32_t, bool> lastKey{0, true};
    int lastTier = kTiers;
    std::size_t at = 0;
    for (const std::uint32_t entry : entries_) {
      const std::uint16_t count = ids_[at];
      const std::optional<Tier> tier = MatchWords(&ids_[at + 1], count, query);
      at += 1 + count;
      if (!tier) continue;
      const auto key = Key(entry);
      if (!key.second && key == lastKey) {
        if (*tier >= lastTier) continue;
        hits.entries[lastTier].pop_back();
      }
      hits.entries[*tier].push_back(entry);
      lastKey = key;
      lastTier = *tier;
    }
  }

  for (std::uint32_t r = 0; r < ruleRanges_.size(); ++r) {
    const RuleRange& range = ruleRanges_[r];
    const auto prefixHas = [&](const QueryWord& q) {
      return std::any_of(range.words.begin(), range.words.end(), [&](std::uint16_t id) { return q.Begins(id); });
    };
    Intervals matched{{range.first, range.last, r}};
    for (const QueryWord& q : query) {
      if (prefixHas(q)) continue;
      matched = IsHexWord(q.text) ? Intersect(matched, HexPrefix(q.text)) : Intervals{};
      if (matched.empty()) break;
    }
    if (matched.empty()) continue;
    const std::size_t count = range.words.size() + 1;  // the hex word last
    const std::size_t n = query.size();
    bool begins = n <= count;
    for (std::size_t i = 0; begins && i < std::min(n, count - 1); ++i) begins = query[i].Begins(range.words[i]);
    Intervals first;
    if (begins) first = n < count ? matched : (IsHexWord(query.back().text) ? Intersect(matched, HexPrefix(query.back().text)) : Intervals{});
    Intervals whole;
    if (begins && n == count && !first.empty()) {
      bool same = true;
      for (std::size_t i = 0; i + 1 < count; ++i) same = same && query[i].whole && query[i].first == range.words[i];
      const std::string& hex = query.back().text;
      char32_t cp = 0;
      for (const char c : hex) cp = cp * 16 + static_cast<char32_t>(c <= '9' ? c - '0' : c - 'a' + 10);
      std::string canonical = UpperHex(cp, 4);
      std::transform(canonical.begin(), canonical.end(), canonical.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      if (same && canonical == hex && !Intersect(first, {{cp, cp}}).empty()) whole = {{cp, cp, r}};
    }
    const auto append = [](Intervals& to, const Intervals& from) { to.insert(to.end(), from.begin(), from.end()); };
    append(hits.ruleMade[kWholeName], whole);
    append(hits.ruleMade[kBeginsName], Subtract(first, whole));
    append(hits.ruleMade[kWordsOfName], Subtract(matched, first));
  }
  return hits;
}

const NameIndex& Index() {
  static const NameIndex index;
  return index;
}

// --- The query ---------------------------------------------------------------------------------

// The character or fully-qualified emoji sequence that the text is, if it is one. A sequence
// pasted without its emoji variation selectors (as some keyboards send them) is found too.
std::optional<UnicodeFound> ExactCharacters(std::string_view text) {
  std::u32string chars;
  for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
    const auto cp = DecodeUtf8At(text, at, length);
    if (!cp) return std::nullopt;
    chars += *cp;
  }
  if (chars.size() == 1) {
    if (chars[0] < kFirstBeyondTables || !IsCharacter(chars[0])) return std::nullopt;
    return FoundCodePoint(chars[0], "character " + Notation(chars[0]));
  }
  // No sequence is longer; a pasted paragraph is not one.
  if (chars.empty() || chars.size() > 32) return std::nullopt;
  if (const auto index = SequenceIndex(chars)) return FoundSequence(*index, "characters");
  const auto bare = [](std::u32string_view s) {
    std::u32string out;
    for (const char32_t c : s) {
      if (c != kVariationSelector16) out += c;
    }
    return out;
  };
  const std::u32string wanted = bare(chars);
  for (std::size_t i = 0; i < tables::kSequenceCount; ++i) {
    if (bare(SequenceChars(i)) == wanted) return FoundSequence(i, "characters");
  }
  return std::nullopt;
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The hits in order (tier by tier, each in code point order), made into results up to `limit`.
void AppendHits(const NameIndex& index, const Hits& hits, std::size_t limit, std::vector<UnicodeFound>& found) {
  const std::u32string skip = found.empty() ? std::u32string() : found.front().chars;
  const auto add = [&](UnicodeFound result) {
    if (result.chars != skip) found.push_back(std::move(result));
  };
  std::size_t total = found.size();
  for (int tier = 0; tier < kTiers; ++tier) {
    total += hits.entries[tier].size();
    for (const Interval& in : hits.ruleMade[tier]) total += in.last - in.first + 1;
  }
  found.reserve(std::min(total, limit));
  for (int tier = 0; tier < kTiers && found.size() < limit; ++tier) {
    const std::vector<std::uint32_t>& entries = hits.entries[tier];
    const Intervals& ruleMade = hits.ruleMade[tier];
    std::size_t e = 0, r = 0;
    char32_t next = ruleMade.empty() ? 0 : ruleMade[0].first;
    while (found.size() < limit && (e < entries.size() || r < ruleMade.size())) {
      if (r == ruleMade.size() || (e < entries.size() && index.Key(entries[e]).first < next)) {
        add(index.Found(entries[e++]));
        continue;
      }
      add(index.FoundRuleMade(ruleMade[r], next));
      if (next == ruleMade[r].last) {
        if (++r < ruleMade.size()) next = ruleMade[r].first;
      } else {
        ++next;
      }
    }
  }
}

}  // namespace

std::vector<UnicodeFound> FindUnicode(std::string_view query, std::size_t limit) {
  std::vector<UnicodeFound> found;
  if (limit == 0) return found;
  const std::string_view trimmed = TrimBlanks(query);

  auto itself = ExactCharacters(query);
  if (!itself && trimmed != query) itself = ExactCharacters(trimmed);
  if (itself) found.push_back(std::move(*itself));

  if (const auto named = ParseCodeNotation(trimmed)) {
    if (named->value >= kFirstBeyondTables && IsCharacter(named->value) && found.empty()) {
      found.push_back(FoundCodePoint(named->value, Notation(named->value)));
    }
    return found;
  }
  if (LooksLikeCodeNotation(trimmed)) return found;

  std::string_view words = trimmed;
  // "&rarr;" as written names its character; a name HTML does not have is read as words.
  if (words.size() > 2 && words.front() == '&' && words.back() == ';') {
    const std::string_view reference = words.substr(1, words.size() - 2);
    if (const auto cp = HtmlReferenceCodePoint(reference)) {
      if (*cp >= kFirstBeyondTables && found.empty()) found.push_back(FoundCodePoint(*cp, "entity " + std::string(words)));
      return found;
    }
    words = reference;
  }

  const std::vector<std::string> queryWords = Words(words);
  // One letter would name half of Unicode; a character is found as itself above.
  const bool one = queryWords.size() == 1 && SingleCodePoint(queryWords.front()).has_value();
  if (queryWords.empty() || one) return found;
  AppendHits(Index(), Index().Find(queryWords), limit, found);
  return found;
}

std::span<const EmojiSequence> EmojiSequences() {
  static const std::vector<EmojiSequence> all = [] {
    std::vector<EmojiSequence> sequences;
    sequences.reserve(tables::kSequenceCount);
    for (std::size_t i = 0; i < tables::kSequenceCount; ++i) sequences.push_back({SequenceChars(i), SequenceText(i)});
    return sequences;
  }();
  return all;
}

std::optional<std::string_view> SequenceName(std::u32string_view chars) {
  const auto index = SequenceIndex(chars);
  if (!index) return std::nullopt;
  return SequenceText(*index);
}

}  // namespace glyphwell
