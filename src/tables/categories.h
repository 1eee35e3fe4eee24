#pragma once

#include <array>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/table_kind.h"

namespace glyphwell {

enum class CategoryGroup { Character, Key };

struct CodeRange {
  Code first;
  Code last;
};

// One category box: its name is also its settings key in [Checkboxes].
struct Category {
  CategoryGroup group;
  std::string_view box;
  std::string_view caption;
  int place;  // 1-based place from the top of its frame
  bool initiallyTicked;
  std::span<const CodeRange> ranges;  // walked in this order
  bool asciiOnly;                     // White Spaces reaches the ASCII table only
};

// All eighteen categories, in walk order: the seven character ones first, then the eleven key ones.
std::span<const Category> Categories();

CategoryGroup GroupOf(TableKind table);
std::string_view GroupTag(CategoryGroup group);  // "dchk" or "vchk"

// Box states by box name (0, 1, 2); a box missing from the map counts as 0.
using BoxStates = std::map<std::string, int, std::less<>>;

// The states the boxes have before any setting is read.
BoxStates InitialBoxStates();

// The ranges a table is built from, in walk order; only boxes in state 1 count.
std::vector<CodeRange> TableRanges(TableKind table, const BoxStates& boxes);

std::vector<Code> TableCodes(TableKind table, const BoxStates& boxes);  // in walk order, as the list is filled

// The codes a table admits, by code: what the export's "current table" range writes.
std::array<bool, 256> MarkedCodes(TableKind table, const BoxStates& boxes);

}  // namespace glyphwell
