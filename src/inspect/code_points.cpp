#include "inspect/code_points.h"

namespace glyphwell {
namespace {

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

CodePoints DecodeUtf16(std::u16string_view text) {
  CodePoints points;
  // A pasted text is mostly one unit per code point: reserving for that avoids regrowing.
  points.values.reserve(text.size());
  points.offsets.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    points.offsets.push_back(static_cast<std::uint32_t>(i));
    if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      points.values.push_back(0x10000 + ((char32_t{unit} - 0xD800) << 10) + (char32_t{text[i + 1]} - 0xDC00));
      ++i;
    } else {
      points.values.push_back(unit);
    }
  }
  return points;
}

std::vector<std::size_t> FoldOffsets(std::u16string_view line, std::size_t limit) {
  std::vector<std::size_t> cuts;
  std::size_t start = 0;
  while (line.size() - start > limit) {
    std::size_t cut = start + limit;
    const std::size_t earliest = cut - limit / 8;
    std::size_t space = cut;
    while (space > earliest && line[space - 1] != u' ') --space;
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
