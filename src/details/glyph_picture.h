#pragma once

#include <string>

namespace glyphwell {

// What the details pane draws for a code point. Most characters stand for themselves; a control,
// a space or an invisible format character would leave the picture blank, so it is drawn as a
// short label inside a dotted box instead, and a combining mark sits on a dotted circle, as it
// would sit on a letter.
struct GlyphPicture {
  std::string text;    // UTF-8
  bool boxed = false;  // a stand-in, not the character itself
};

// For a code point DescribeCodePoint accepts.
GlyphPicture PictureOf(char32_t codePoint);

}  // namespace glyphwell
