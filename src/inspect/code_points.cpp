/*
 * Walks UTF-16 text one code point at a time, joining a high surrogate to a following low one and
 * otherwise taking each unit alone. IndexCodePoints makes a single pass that counts code points
 * and flagged ones and records the start of every stride. FindCodePoint needs an index made from
 * the same text: it jumps to the nearest recorded start and steps forward from there.
 */
#include "inspect/code_points.h"

#include "chars/char_flags.h"

namespace glyphwell {
namespace {

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The code point that starts at `offset`.
CodePointPlace ReadCodePoint(std::u16string_view text, std::size_t offset) {
  const char16_t unit = text[offset];
  const auto at = static_cast<std::uint32_t>(offset);
  if (IsHighSurrogate(unit) && offset + 1 < text.size() && IsLowSurrogate(text[offset + 1])) {
    // Units D83D DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    return {0x10000 + ((char32_t{unit} - 0xD800) << 10) + (char32_t{text[offset + 1]} - 0xDC00), at, 2};
  }
  return {unit, at, 1};
}

}  // namespace

CodePointIndex IndexCodePoints(std::u16string_view text) {
  CodePointIndex index;
  index.checkpoints.reserve(text.size() / kCodePointStride + 1);
  for (std::size_t offset = 0; offset < text.size();) {
    // A checkpoint is taken before code points 0, 256, 512 and so on, so checkpoints[n /
    // kCodePointStride] is where code point n's stride begins; an empty text gets none.
    if (index.count % kCodePointStride == 0) index.checkpoints.push_back(static_cast<std::uint32_t>(offset));
    const CodePointPlace point = ReadCodePoint(text, offset);
    if (FlagsOf(point.value).any()) ++index.flagged;
    ++index.count;
    offset += point.length;
  }
  return index;
}

CodePointPlace FindCodePoint(std::u16string_view text, const CodePointIndex& index, std::size_t n) {
  std::size_t offset = index.checkpoints[n / kCodePointStride];
  // For n = 300 this starts at checkpoint 1, which is code point 256, and steps over 44 code
  // points.
  for (std::size_t skip = n % kCodePointStride; skip > 0; --skip) offset += ReadCodePoint(text, offset).length;
  return ReadCodePoint(text, offset);
}

std::vector<std::size_t> FoldOffsets(std::u16string_view line, std::size_t limit) {
  std::vector<std::size_t> cuts;
  std::size_t start = 0;
  while (line.size() - start > limit) {
    std::size_t cut = start + limit;
    // With limit 2048 a space is sought only among the piece's last 256 units; below 8, limit / 8
    // is 0 and no space is sought.
    const std::size_t earliest = cut - limit / 8;
    std::size_t space = cut;
    while (space > earliest && line[space - 1] != u' ') --space;
    // A space wins; otherwise a cut between a high and a low surrogate moves back one unit, and a
    // limit of at least 2 keeps each piece non-empty.
    if (space > earliest) {
      cut = space;
    } else if (IsHighSurrogate(line[cut - 1]) && IsLowSurrogate(line[cut])) {
      --cut;
    }
    cuts.push_back(cut);
    start = cut;
  }
  return cuts;
}

std::string InspectionSummary(std::size_t codePoints, std::size_t flagged) {
  return std::to_string(codePoints) + (codePoints == 1 ? " code point, " : " code points, ") +
         std::to_string(flagged) + " flagged";
}

}  // namespace glyphwell
