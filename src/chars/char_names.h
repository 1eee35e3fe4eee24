#pragma once

#include <optional>
#include <string>

namespace glyphwell {

// The character's Unicode name; a control, which has none, goes by the name it has in the
// standards that define it (its first control alias, else its figment alias). None for private
// use, unassigned code points and noncharacters.
std::optional<std::string> CharacterName(char32_t codePoint);

}  // namespace glyphwell
