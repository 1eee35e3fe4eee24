#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace glyphwell {

// Which character a converted number is, as the converter shows it beside the results:
// "U+1F600 GRINNING FACE", "U+0378 unassigned", "U+E000 private use", or "not a character" for a
// surrogate or a noncharacter. Nothing where the value cannot be a code point (below 0, above
// U+10FFFF).
std::optional<std::string> ValueCharacterText(std::int64_t value);

}  // namespace glyphwell
