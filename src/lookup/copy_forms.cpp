/*
 * Turns a table row into the text of a chosen copy form. CopyFormNames gives the list items for a
 * table. CopyText dispatches on the table to a switch whose case index is the item's position in
 * that list, so each name array and its switch must keep the same order. Each case picks columns
 * through the column enums and joins them with Spaced or with fixed code text. CopyFormHasNothing
 * lets a caller skip the forms of a key row that would paste the no-constant caption.
 */
#include "lookup/copy_forms.h"

#include <array>
#include <initializer_list>

#include "tables/table_data.h"

namespace glyphwell {

namespace {

// Item i of each array is case i of the matching Text switch below, so inserting an item shifts
// every later form.
constexpr std::array<std::string_view, 8> kAsciiForms = {
    "Decimal Value", "Character",   "Octal Value", "Hexadecimal Value", "Binary Value", "Description",
    "Character & Decimal Value", "Whole Line",
};
constexpr std::array<std::string_view, 7> kHtmlForms = {
    "HTML Code", "HTML2 Code", "Decimal Value", "Character", "Description", "HTML Code & Character", "Whole Line",
};
constexpr std::array<std::string_view, 11> kKeyForms = {
    "Constant",   "Decimal Value",         "Hexadecimal Value",          "Description",
    "Constant & Decimal Value", "Constant = Decimal Value", "Whole Line", "Visual Basic Constant",
    "Visual Basic .NET Constant", "C# / J++ Constant", "Delphi Constant",
};

// Column numbers of each table, counted from 1 as the lists number them.
enum AsciiColumn { kAsciiDec = 1, kAsciiChar, kAsciiHex, kAsciiOct, kAsciiBin, kAsciiDescription };
enum HtmlColumn { kHtmlDec = 1, kHtmlChar, kHtmlRef, kHtmlEntity, kHtmlDescription };
enum KeyColumn { kKeyDec = 1, kKeyConstant, kKeyHex, kKeyDescription };

// Column 0, a negative number or one past the row all give an empty text: number - 1 wraps to a
// huge size_t, which fails the range test.
std::string Column(const std::vector<std::string>& row, int number) {
  const auto at = static_cast<std::size_t>(number - 1);
  return at < row.size() ? row[at] : std::string();
}

// Puts one space between parts, empty parts included: {"A", "", "B"} gives "A  B" with two spaces.
std::string Spaced(std::initializer_list<std::string> parts) {
  std::string text;
  bool first = true;
  for (const std::string& part : parts) {
    if (!first) text += ' ';
    text += part;
    first = false;
  }
  return text;
}

std::string AsciiText(int index, const std::vector<std::string>& row) {
  auto c = [&row](int number) { return Column(row, number); };
  switch (index) {
    case 0: return c(kAsciiDec);
    case 1: return c(kAsciiChar);
    case 2: return c(kAsciiOct);
    case 3: return c(kAsciiHex);
    case 4: return c(kAsciiBin);
    case 5: return c(kAsciiDescription);
    case 6: return Spaced({c(kAsciiChar), c(kAsciiDec)});
    case 7:
      return Spaced({c(kAsciiChar), c(kAsciiDec), c(kAsciiHex), c(kAsciiOct), c(kAsciiBin), c(kAsciiDescription)});
    default: return {};
  }
}

std::string HtmlText(int index, const std::vector<std::string>& row) {
  auto c = [&row](int number) { return Column(row, number); };
  switch (index) {
    case 0: return c(kHtmlRef);
    case 1: return c(kHtmlEntity);
    case 2: return c(kHtmlDec);
    case 3: return c(kHtmlChar);
    case 4: return c(kHtmlDescription);
    case 5: return Spaced({c(kHtmlRef), c(kHtmlChar)});
    case 6:
      // An empty entity column is dropped from the whole line, so Spaced does not leave a double
      // space in its place.
      if (c(kHtmlEntity).empty()) return Spaced({c(kHtmlChar), c(kHtmlDec), c(kHtmlRef), c(kHtmlDescription)});
      return Spaced({c(kHtmlChar), c(kHtmlDec), c(kHtmlRef), c(kHtmlEntity), c(kHtmlDescription)});
    default: return {};
  }
}

std::string KeyText(int index, const std::vector<std::string>& row) {
  auto c = [&row](int number) { return Column(row, number); };
  switch (index) {
    case 0: return c(kKeyConstant);
    case 1: return c(kKeyDec);
    case 2: return c(kKeyHex);
    case 3: return c(kKeyDescription);
    case 4: return Spaced({c(kKeyConstant), c(kKeyDec)});
    case 5: return c(kKeyConstant) + " = " + c(kKeyDec);
    case 6: return Spaced({c(kKeyConstant), c(kKeyDec), c(kKeyHex), c(kKeyDescription)});
    case 7: return "Const " + c(kKeyConstant) + " = " + c(kKeyDec);
    case 8: return "Const " + c(kKeyConstant) + " As Int32 = &H" + c(kKeyHex);
    case 9: return "const int " + c(kKeyConstant) + " = 0x" + c(kKeyHex) + ";";
    case 10: {
      // Eight hex digits for the table's one- and two-digit values.
      const std::string hex = c(kKeyHex);
      // Hex "1B" gives " = $0000001B;" and hex "8" gives " = $00000008;".
      return c(kKeyConstant) + (hex.size() == 2 ? " = $000000" : " = $0000000") + hex + ";";
    }
    default: return {};
  }
}

}  // namespace

std::span<const std::string_view> CopyFormNames(TableKind table) {
  switch (table) {
    case TableKind::Ascii: return kAsciiForms;
    case TableKind::Html: return kHtmlForms;
    case TableKind::VirtualKey: return kKeyForms;
  }
  // Any other table kind gets an empty list.
  return {};
}

std::string CopyText(TableKind table, int index, const std::vector<std::string>& row) {
  switch (table) {
    case TableKind::Ascii: return AsciiText(index, row);
    case TableKind::Html: return HtmlText(index, row);
    case TableKind::VirtualKey: return KeyText(index, row);
  }
  // Any other table kind copies nothing.
  return {};
}

bool CopyFormHasNothing(TableKind table, int index, const std::vector<std::string>& row) {
  // Only key rows whose constant column is exactly kNoConstant can have nothing to copy; every
  // ASCII and HTML form, and every form of a named key, is made.
  if (table != TableKind::VirtualKey || Column(row, kKeyConstant) != kNoConstant) return false;
  // Only the number and description forms leave the constant out.
  return index != 1 && index != 2 && index != 3;
}

}  // namespace glyphwell
