#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace glyphwell {

// A fully-qualified emoji of more than one code point and its name, as emoji-test.txt gives them.
struct EmojiSequence {
  std::u32string_view chars;
  std::string_view name;
};

// Every one, in code point order; made on the first call from the table generated at build time.
std::span<const EmojiSequence> EmojiSequences();

// The name of a fully-qualified emoji sequence given exactly; none for anything else.
std::optional<std::string_view> SequenceName(std::u32string_view chars);

}  // namespace glyphwell
