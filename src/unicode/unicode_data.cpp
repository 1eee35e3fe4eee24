/*
 * Answers questions about code points from ICU's character data: which are assigned, which block
 * holds one, and which group its general category falls in. The assigned code points are first
 * gathered as ascending runs from ICU's category ranges, and both the flat list of code points and
 * the list of used blocks are built from those runs. Each table is a function-local static made on
 * its first call, so the first call of AssignedCodePoints or UnicodeBlocks also makes
 * AssignedRanges. Lookups by code point are binary searches over these ascending vectors.
 */
#include "unicode/unicode_data.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <cctype>
#include <vector>

namespace glyphwell {

namespace {

// Only Cn, Co and Cs are left out; controls and format characters count as assigned.
bool IsAssignedCategory(std::uint32_t category) {
  return category != U_UNASSIGNED && category != U_PRIVATE_USE_CHAR && category != U_SURROGATE;
}

// Called by u_enumCharTypes once per range of one category, with `limit` one past its end;
// returning true keeps the enumeration going.
UBool CollectAssigned(const void* context, UChar32 start, UChar32 limit, UCharCategory category) {
  auto* ranges = static_cast<std::vector<CodePointRange>*>(const_cast<void*>(context));
  if (!IsAssignedCategory(static_cast<std::uint32_t>(category))) return true;
  const auto first = static_cast<char32_t>(start);
  const auto last = static_cast<char32_t>(limit - 1);
  // ICU gives the ranges in ascending order, so only the last run can touch the new one: a kept
  // range ending at U+005A followed by one starting at U+005B extends that run rather than
  // starting a second.
  if (!ranges->empty() && ranges->back().last + 1 == first) ranges->back().last = last;
  else ranges->push_back({first, last});
  return true;
}

// By ranges of ICU's own category data: a map of the property (u_getIntPropertyMap) would be a
// second copy of that data, about 0.4 MB more resident.
std::vector<CodePointRange> MakeAssignedRanges() {
  std::vector<CodePointRange> ranges;
  u_enumCharTypes(CollectAssigned, &ranges);
  ranges.shrink_to_fit();
  return ranges;
}

std::vector<char32_t> MakeAssigned() {
  std::vector<char32_t> points;
  for (const CodePointRange& range : AssignedRanges()) {
    for (char32_t c = range.first; c <= range.last; ++c) points.push_back(c);
  }
  points.shrink_to_fit();
  return points;
}

std::string DisplayName(std::uint32_t block) {
  // A null name from ICU gives an empty name.
  const char* name = u_getPropertyValueName(UCHAR_BLOCK, static_cast<std::int32_t>(block), U_LONG_PROPERTY_NAME);
  std::string text = name ? name : "";
  std::replace(text.begin(), text.end(), '_', ' ');
  return text;
}

// Every block of ICU's, in code point order. Blocks begin at multiples of 16 and fill whole
// sixteens, so one look per sixteen finds them, without a map of the property (a copy of its data).
std::vector<UnicodeBlock> MakeAllBlocks() {
  std::vector<UnicodeBlock> blocks;
  UBlockCode current = UBLOCK_NO_BLOCK;
  // Each block found opens with a provisional end of U+10FFFF, fixed to c - 1 when the next
  // sixteen belongs to another block or to none; so a gap closes the block before it without
  // opening one, and a block reaching the top keeps U+10FFFF.
  for (UChar32 c = 0; c <= 0x10FFFF; c += 16) {
    const UBlockCode block = ublock_getCode(c);
    if (block == current) continue;
    if (current != UBLOCK_NO_BLOCK) blocks.back().last = static_cast<char32_t>(c - 1);
    if (block != UBLOCK_NO_BLOCK) blocks.push_back({DisplayName(block), static_cast<char32_t>(c), 0x10FFFF});
    current = block;
  }
  return blocks;
}

const std::vector<UnicodeBlock>& AllBlocks() {
  static const std::vector<UnicodeBlock> blocks = MakeAllBlocks();
  return blocks;
}

std::vector<UnicodeBlock> MakeUsedBlocks() {
  const std::span<const CodePointRange> assigned = AssignedRanges();
  std::vector<UnicodeBlock> used;
  for (const UnicodeBlock& block : AllBlocks()) {
    // The first run that ends in the block or after it.
    const auto at = std::lower_bound(assigned.begin(), assigned.end(), block.first,
                                     [](const CodePointRange& range, char32_t c) { return range.last < c; });
    if (at != assigned.end() && at->first <= block.last) used.push_back(block);
  }
  return used;
}

// Blanks, underscores and hyphens are one separator, and case does not count.
std::string LooseName(std::string_view name) {
  std::string loose;
  for (const char c : name) {
    if (c == ' ' || c == '_' || c == '-') continue;
    loose.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  return loose;
}

}  // namespace

std::span<const CodePointRange> AssignedRanges() {
  static const std::vector<CodePointRange> ranges = MakeAssignedRanges();
  return ranges;
}

bool IsAssigned(char32_t codePoint) {
  // Values beyond U+10FFFF are refused before ICU is asked.
  return codePoint <= 0x10FFFF && IsAssignedCategory(static_cast<std::uint32_t>(u_charType(static_cast<UChar32>(codePoint))));
}

std::span<const char32_t> AssignedCodePoints() {
  static const std::vector<char32_t> points = MakeAssigned();
  return points;
}

std::span<const UnicodeBlock> UnicodeBlocks() {
  static const std::vector<UnicodeBlock> blocks = MakeUsedBlocks();
  return blocks;
}

std::optional<UnicodeBlock> BlockOf(char32_t codePoint) {
  const std::vector<UnicodeBlock>& blocks = AllBlocks();
  // The block starting last at or before the code point is the only one that can hold it; a code
  // point before the first block or in a gap between blocks gives none. AllBlocks is used, so
  // private use and surrogate blocks are found too.
  const auto after = std::upper_bound(blocks.begin(), blocks.end(), codePoint,
                                      [](char32_t c, const UnicodeBlock& block) { return c < block.first; });
  if (after == blocks.begin()) return std::nullopt;
  const UnicodeBlock& block = *std::prev(after);
  if (codePoint > block.last) return std::nullopt;
  return block;
}

std::optional<UnicodeBlock> FindBlock(std::string_view name) {
  const std::string wanted = LooseName(name);
  // A name of nothing but separators matches no block.
  if (wanted.empty()) return std::nullopt;
  // A linear search that loosens each block's name on every call.
  for (const UnicodeBlock& block : AllBlocks()) {
    if (LooseName(block.name) == wanted) return block;
  }
  return std::nullopt;
}

// The cast in ViewGroupOf relies on this mapping's result: UnicodeGroup's enumerators must stay in
// the same order as ViewGroup's first seven. Controls, format, private use, surrogate and
// unassigned categories all fall to the default.
UnicodeGroup GroupOf(char32_t codePoint) {
  switch (u_charType(static_cast<UChar32>(codePoint))) {
    case U_UPPERCASE_LETTER:
    case U_LOWERCASE_LETTER:
    case U_TITLECASE_LETTER:
    case U_MODIFIER_LETTER:
    case U_OTHER_LETTER:
      return UnicodeGroup::Letter;
    case U_NON_SPACING_MARK:
    case U_ENCLOSING_MARK:
    case U_COMBINING_SPACING_MARK:
      return UnicodeGroup::Mark;
    case U_DECIMAL_DIGIT_NUMBER:
    case U_LETTER_NUMBER:
    case U_OTHER_NUMBER:
      return UnicodeGroup::Number;
    case U_DASH_PUNCTUATION:
    case U_START_PUNCTUATION:
    case U_END_PUNCTUATION:
    case U_CONNECTOR_PUNCTUATION:
    case U_OTHER_PUNCTUATION:
    case U_INITIAL_PUNCTUATION:
    case U_FINAL_PUNCTUATION:
      return UnicodeGroup::Punctuation;
    case U_MATH_SYMBOL:
    case U_CURRENCY_SYMBOL:
    case U_MODIFIER_SYMBOL:
    case U_OTHER_SYMBOL:
      return UnicodeGroup::Symbol;
    case U_SPACE_SEPARATOR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
      return UnicodeGroup::Separator;
    default:
      return UnicodeGroup::Other;
  }
}

bool IsEmoji(char32_t codePoint) { return u_hasBinaryProperty(static_cast<UChar32>(codePoint), UCHAR_EMOJI); }

}  // namespace glyphwell
