#pragma once

#include <ostream>
#include <string_view>

namespace glyphwell {

// The most of standard input `--inspect` takes: an inspection needs the whole text at once.
inline constexpr std::size_t kInspectInputLimit = 64 * 1024 * 1024;

// `--inspect`: UTF-8 text taken apart into user-perceived characters. With `json`, a summary record
// (the four counts, the normal forms and whether the text is in each, its scripts, whether a word
// mixes them, the look-alikes), then a record per character; for people the counts line, then a
// line per character. An invalid byte is reported where it stood, as --describe reports it, and
// left out of the counts. 0, or 1 when there was an invalid byte.
int InspectUtf8(std::string_view text, bool json, std::ostream& out, std::ostream& err);

}  // namespace glyphwell
