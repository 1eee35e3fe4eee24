#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/table_kind.h"

namespace glyphwell {

// Every text of the three tables comes from these procedures; texts are Windows-1252 bytes.
std::string ControlCodeAbbreviation(Code code);
std::string CharacterDescription(Code code);
std::string EntityName(Code code);
std::string KeyConstant(Code code);
// What the Constant column shows for a code that has no constant: a caption, not a name.
inline constexpr std::string_view kNoConstant = "(no constant)";
std::string KeyDescription(Code code);

// The cell texts of one row, column 1 (DEC) first, in column-number order.
std::vector<std::string> RowTexts(TableKind table, Code code);

// The character a code shows in the CHAR column: the control code's abbreviation below 32.
std::string CharText(Code code);

}  // namespace glyphwell
