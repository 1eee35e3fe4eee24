#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/table_kind.h"

namespace glyphwell {

// The items of a table's copy-form list, in list order.
std::span<const std::string_view> CopyFormNames(TableKind table);

// The copy text of a row (its column texts, column 1 first) in copy form `index`; "" for an unknown index.
std::string CopyText(TableKind table, int index, const std::vector<std::string>& row);

// Whether form `index` of the row stands on a caption in place of a value (a key's "(no constant)"
// in a constant's place): such a copy would paste a declaration that names nothing, so it is not made.
bool CopyFormHasNothing(TableKind table, int index, const std::vector<std::string>& row);

}  // namespace glyphwell
