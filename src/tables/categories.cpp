/*
 * Describes the eighteen category boxes and turns their states into the codes a table lists. Each
 * category names its box, group, place in its frame and code ranges; TableRanges walks kCategories
 * in order, keeping the ticked boxes of the table's group, and TableCodes and MarkedCodes expand
 * those ranges into a fill order and a by-code mask.
 */
#include "tables/categories.h"

namespace glyphwell {

namespace {

// Between them the seven character categories hold each code 0..255 exactly once; 247 is a symbol,
// so the extended letters skip it.
constexpr CodeRange kSymbols[] = {{32, 47}, {58, 64}, {91, 96}, {123, 126}, {247, 247}};
constexpr CodeRange kNumbers[] = {{48, 57}};
constexpr CodeRange kSmallLetters[] = {{97, 122}};
constexpr CodeRange kCapitalLetters[] = {{65, 90}};
constexpr CodeRange kWhiteSpaces[] = {{0, 31}};
constexpr CodeRange kExtended[] = {{127, 191}};
constexpr CodeRange kExtendedLetters[] = {{192, 246}, {248, 255}};

// No key category holds 0, 108 or 255, so no key table lists them; every other code belongs to
// exactly one key category.
constexpr CodeRange kVKLetters[] = {{65, 90}};
constexpr CodeRange kVKNumbers[] = {{48, 57}};
constexpr CodeRange kVKNumpad[] = {{96, 107}, {109, 111}};
constexpr CodeRange kVKFunctionKeys[] = {{112, 135}};
constexpr CodeRange kVKControlKeys[] = {{3, 3},   {8, 9},   {12, 13}, {16, 20},   {27, 27},
                                        {32, 47}, {91, 93}, {95, 95}, {144, 145}, {160, 165}};
constexpr CodeRange kVKOEM[] = {{146, 150}, {186, 192}, {219, 223}, {225, 228}, {230, 230}, {233, 245}};
constexpr CodeRange kMouse[] = {{1, 2}, {4, 6}};
constexpr CodeRange kUnassigned[] = {{7, 7},   {10, 11},   {14, 15},   {22, 22},   {26, 26},   {58, 64},
                                     {94, 94}, {136, 143}, {151, 159}, {184, 185}, {193, 218}, {224, 224},
                                     {232, 232}, {252, 252}};
constexpr CodeRange kIMEKeys[] = {{21, 21}, {23, 25}, {28, 31}, {229, 229}};
constexpr CodeRange kMultiMedia[] = {{166, 183}};
constexpr CodeRange kAdditionalKeys[] = {{246, 251}, {253, 254}, {231, 231}};

using enum CategoryGroup;

// The order of this array is the walk order; place only decides the layout. With every character
// box ticked, the ASCII list runs 32..47, 58..64 and the other symbols before the numbers 48..57.
constexpr Category kCategories[] = {
    {Character, "chkSymbols", "&Standard Symbols", 1, true, kSymbols, false},
    {Character, "chkNumbers", "&Numbers", 5, true, kNumbers, false},
    {Character, "chkSmallLetters", "S&mall Letters", 2, true, kSmallLetters, false},
    {Character, "chkCapitalLetters", "&Capital Letters", 3, true, kCapitalLetters, false},
    {Character, "chkWhiteSpaces", "&White Spaces", 6, false, kWhiteSpaces, true},
    {Character, "chkExtended", "&Extended Characters", 7, true, kExtended, false},
    {Character, "chkExtendedLetters", "&Extended Letters", 4, true, kExtendedLetters, false},
    {Key, "chkVKLetters", "&Letters", 1, true, kVKLetters, false},
    {Key, "chkVKNumbers", "N&umbers", 2, true, kVKNumbers, false},
    {Key, "chkVKNumpad", "&Numpad", 3, true, kVKNumpad, false},
    {Key, "chkVKFunctionKeys", "&Function Keys", 4, true, kVKFunctionKeys, false},
    {Key, "chkVKControlKeys", "&Control Keys", 6, true, kVKControlKeys, false},
    {Key, "chkVKOEM", "&OEM Keys", 5, true, kVKOEM, false},
    {Key, "chkMouse", "&Mouse", 7, true, kMouse, false},
    {Key, "chkUnassigned", "&Unassigned", 11, true, kUnassigned, false},
    {Key, "chkIMEKeys", "&IME Keys", 10, true, kIMEKeys, false},
    {Key, "chkMultiMedia", "&Multimedia Keys", 8, true, kMultiMedia, false},
    {Key, "chkAdditionalKeys", "Additional &Keys", 9, true, kAdditionalKeys, false},
};

}  // namespace

std::span<const Category> Categories() { return kCategories; }

CategoryGroup GroupOf(TableKind table) {
  return table == TableKind::VirtualKey ? CategoryGroup::Key : CategoryGroup::Character;
}

std::string_view GroupTag(CategoryGroup group) { return group == CategoryGroup::Key ? "vchk" : "dchk"; }

// Every box starts at 1 except White Spaces, which starts at 0.
BoxStates InitialBoxStates() {
  BoxStates boxes;
  for (const Category& c : kCategories) boxes.emplace(std::string(c.box), c.initiallyTicked ? 1 : 0);
  return boxes;
}

std::vector<CodeRange> TableRanges(TableKind table, const BoxStates& boxes) {
  std::vector<CodeRange> ranges;
  const CategoryGroup group = GroupOf(table);
  for (const Category& c : kCategories) {
    // White Spaces is skipped for any table other than ASCII even when ticked.
    if (c.group != group || (c.asciiOnly && table != TableKind::Ascii)) continue;
    auto it = boxes.find(c.box);
    // State 2, the grayed state, adds nothing, just as 0 and a missing box do.
    if (it == boxes.end() || it->second != 1) continue;
    ranges.insert(ranges.end(), c.ranges.begin(), c.ranges.end());
  }
  return ranges;
}

std::vector<Code> TableCodes(TableKind table, const BoxStates& boxes) {
  std::vector<Code> codes;
  for (const CodeRange& r : TableRanges(table, boxes)) {
    // The counter is an int so that a range ending at 255 stops after it.
    for (int code = r.first; code <= r.last; ++code) codes.push_back(static_cast<Code>(code));
  }
  return codes;
}

std::array<bool, 256> MarkedCodes(TableKind table, const BoxStates& boxes) {
  std::array<bool, 256> marks{};
  // Every range lies within 0..255, so each code indexes the array.
  for (Code code : TableCodes(table, boxes)) marks[static_cast<std::size_t>(code)] = true;
  return marks;
}

}  // namespace glyphwell
