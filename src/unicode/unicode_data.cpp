#include "unicode/unicode_data.h"

#include <unicode/uchar.h>
#include <unicode/ucpmap.h>

#include <algorithm>
#include <cctype>
#include <vector>

namespace glyphwell {

namespace {

bool IsAssignedCategory(std::uint32_t category) {
  return category != U_UNASSIGNED && category != U_PRIVATE_USE_CHAR && category != U_SURROGATE;
}

// Each property map's ranges, walked once: a code point at a time took ten times as long.
template <typename Visit>
void ForEachRange(UProperty property, Visit visit) {
  UErrorCode error = U_ZERO_ERROR;
  const UCPMap* map = u_getIntPropertyMap(property, &error);
  if (U_FAILURE(error)) return;
  UChar32 start = 0;
  std::uint32_t value = 0;
  while (start <= 0x10FFFF) {
    const UChar32 end = ucpmap_getRange(map, start, UCPMAP_RANGE_NORMAL, 0, nullptr, nullptr, &value);
    if (end < start) break;
    visit(static_cast<char32_t>(start), static_cast<char32_t>(end), value);
    start = end + 1;
  }
}

std::vector<char32_t> MakeAssigned() {
  std::vector<char32_t> points;
  points.reserve(160000);
  ForEachRange(UCHAR_GENERAL_CATEGORY, [&](char32_t first, char32_t last, std::uint32_t category) {
    if (!IsAssignedCategory(category)) return;
    for (char32_t c = first; c <= last; ++c) points.push_back(c);
  });
  return points;
}

std::string DisplayName(std::uint32_t block) {
  const char* name = u_getPropertyValueName(UCHAR_BLOCK, static_cast<std::int32_t>(block), U_LONG_PROPERTY_NAME);
  std::string text = name ? name : "";
  std::replace(text.begin(), text.end(), '_', ' ');
  return text;
}

// Every block of ICU's, in code point order; a block is one range.
std::vector<UnicodeBlock> MakeAllBlocks() {
  std::vector<UnicodeBlock> blocks;
  ForEachRange(UCHAR_BLOCK, [&](char32_t first, char32_t last, std::uint32_t block) {
    if (block == UBLOCK_NO_BLOCK) return;
    blocks.push_back({DisplayName(block), first, last});
  });
  return blocks;
}

const std::vector<UnicodeBlock>& AllBlocks() {
  static const std::vector<UnicodeBlock> blocks = MakeAllBlocks();
  return blocks;
}

std::vector<UnicodeBlock> MakeUsedBlocks() {
  const std::span<const char32_t> assigned = AssignedCodePoints();
  std::vector<UnicodeBlock> used;
  for (const UnicodeBlock& block : AllBlocks()) {
    const auto at = std::lower_bound(assigned.begin(), assigned.end(), block.first);
    if (at != assigned.end() && *at <= block.last) used.push_back(block);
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
  const auto after = std::upper_bound(blocks.begin(), blocks.end(), codePoint,
                                      [](char32_t c, const UnicodeBlock& block) { return c < block.first; });
  if (after == blocks.begin()) return std::nullopt;
  const UnicodeBlock& block = *std::prev(after);
  if (codePoint > block.last) return std::nullopt;
  return block;
}

std::optional<UnicodeBlock> FindBlock(std::string_view name) {
  const std::string wanted = LooseName(name);
  if (wanted.empty()) return std::nullopt;
  for (const UnicodeBlock& block : AllBlocks()) {
    if (LooseName(block.name) == wanted) return block;
  }
  return std::nullopt;
}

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
