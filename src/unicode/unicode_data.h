#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace glyphwell {

// Every assigned code point of the Unicode version of the machine's ICU, ascending: every general
// category but unassigned (Cn), private use (Co) and surrogates (Cs). That is the standard's count
// of characters (graphic and format) plus the 65 controls, which the tables show as well. Made on
// the first call, never at start.
std::span<const char32_t> AssignedCodePoints();

// The same as runs of consecutive code points, about 700 of them: for what walks or counts the
// assigned code points without needing the list (600 KB) itself.
struct CodePointRange {
  char32_t first;
  char32_t last;
};
std::span<const CodePointRange> AssignedRanges();
bool IsAssigned(char32_t codePoint);

// A block of ICU's block property: its long name with blanks for underscores ("Basic Latin",
// "Latin Extended A") and its whole range.
struct UnicodeBlock {
  std::string name;
  char32_t first;
  char32_t last;
};

// In code point order, the blocks that hold an assigned code point (no surrogate or private use blocks).
std::span<const UnicodeBlock> UnicodeBlocks();
// The block of any code point, private use and surrogate blocks included; nothing outside every block.
std::optional<UnicodeBlock> BlockOf(char32_t codePoint);
// A block of ICU's by its name in any case, blanks, underscores and hyphens alike ("latin_extended-a").
std::optional<UnicodeBlock> FindBlock(std::string_view name);

// The general category's group: a letter, a mark, ...; Other holds controls, format characters,
// private use, surrogates and unassigned code points.
enum class UnicodeGroup { Letter, Mark, Number, Punctuation, Symbol, Separator, Other };
UnicodeGroup GroupOf(char32_t codePoint);

// ICU's Emoji property: the pictographs, but also the digits, # and *, which have emoji forms.
bool IsEmoji(char32_t codePoint);

}  // namespace glyphwell
