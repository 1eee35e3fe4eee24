#include "unicode/unicode_find.h"

#include <algorithm>

#include "unicode/unicode_tables.h"

namespace glyphwell {
namespace {

namespace tables = unicode_tables;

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

}  // namespace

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
