#pragma once

// The table kind and the code of a row: what every folder that speaks of tables shares, below them all.

#include <cstdint>

namespace glyphwell {

using Code = std::int16_t;  // 0..255

enum class TableKind : int { Ascii = 1, Html = 2, VirtualKey = 3 };

inline constexpr bool IsTableKind(int value) { return value >= 1 && value <= 3; }

}  // namespace glyphwell
