#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "chars/char_forms.h"

namespace glyphwell {

// The name of an emoji sequence ("woman technologist"); none for any other text.
using SequenceNamer = std::function<std::optional<std::string_view>(std::u32string_view)>;

// How "Copy all" gives the collected characters: the text as collected, or one line per character
// in a line form. The forms are "text", "described" (the character, its U+ code and its name:
// "→ U+2192 RIGHTWARDS ARROW"), then the named copy forms of CharForms() by their keys.
inline constexpr std::string_view kTextLineForm = "text";
inline constexpr std::string_view kDescribedLineForm = "described";
std::vector<CharForm> LineForms();

// The characters of a collected text: at each place the longest emoji sequence the namer knows,
// else one code point. A combining mark is a character of its own, so that each gets its line.
std::vector<std::u32string> CollectedCharacters(std::u32string_view text, const SequenceNamer& sequenceName);

// A character's line in a form ("described" or a CharForms() key): a sequence's code points each
// in the form, with a space between numbers and codes and nothing between escapes and references.
// None where the form has nothing for one of its code points (a NUL in CSS) or the key is unknown.
std::optional<std::string> CharacterLine(std::u32string_view character, std::string_view form,
                                         const SequenceNamer& sequenceName);

struct CollectedCopy {
  std::string text;            // UTF-8; lines end in LF, but the last
  std::size_t characters = 0;  // the characters written
  std::size_t left_out = 0;    // the characters the form had nothing for
};
// What "Copy all" puts on the clipboard; "text" gives the collected text as it stands.
CollectedCopy CopyCollected(std::u32string_view text, std::string_view form, const SequenceNamer& sequenceName);

}  // namespace glyphwell
