/*
 * Builds every written form of one code point and reads code points back out of UTF-8.
 * DescribeCodePoint checks the value, then fills a CharFacts from the shared hex helper, the UTF-8
 * bytes of Utf8Encode, the UTF-16 units, the single byte AnsiFromCodePoint gives, and the HTML
 * references and language escapes computed elsewhere. DecodeUtf8At goes the other way: it reads
 * one sequence and reports its length, so a caller can walk a text sequence by sequence.
 */
#include "chars/char_facts.h"

#include <string_view>

#include "chars/char_names.h"
#include "base/hex_digits.h"
#include "chars/html_references.h"
#include "chars/string_escapes.h"
#include "tables/ansi.h"

namespace glyphwell {
namespace {

// Rejects surrogates and values beyond U+10FFFF, which no UTF can encode.
bool IsScalarValue(char32_t cp) { return cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF); }

// Each byte as two hex digits, one separator between them.
std::string HexBytes(const std::string& bytes, std::string_view before, std::string_view between) {
  // `before` goes in front of every byte and `between` only between bytes: "E2 82 AC" for the
  // UTF-8 field, "%E2%82%AC" for the URL.
  std::string text;
  for (const unsigned char byte : bytes) {
    if (!text.empty()) text += between;
    text += before;
    text += UpperHex(byte, 2);
  }
  return text;
}

std::string Utf16Units(char32_t cp) {
  if (cp <= 0xFFFF) return UpperHex(cp, 4);
  // For U+1F600 the offset is 0xF600: its top ten bits, 0x3D, give D83D, and its low ten bits,
  // 0x200, give DE00.
  const char32_t offset = cp - 0x10000;
  return UpperHex(0xD800 + (offset >> 10), 4) + " " + UpperHex(0xDC00 + (offset & 0x3FF), 4);
}

}  // namespace

// The value's range picks the sequence length; U+20AC takes the three-byte branch and gives E2 82
// AC.
std::string Utf8Encode(char32_t cp) {
  std::string bytes;
  if (cp < 0x80) {
    bytes += static_cast<char>(cp);
  } else if (cp < 0x800) {
    bytes += static_cast<char>(0xC0 | (cp >> 6));
    bytes += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    bytes += static_cast<char>(0xE0 | (cp >> 12));
    bytes += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    bytes += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    bytes += static_cast<char>(0xF0 | (cp >> 18));
    bytes += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    bytes += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    bytes += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return bytes;
}

std::optional<CharFacts> DescribeCodePoint(char32_t codePoint) {
  if (!IsScalarValue(codePoint)) return std::nullopt;
  CharFacts facts;
  facts.codePoint = codePoint;
  facts.notation = "U+" + UpperHex(codePoint, 4);
  facts.name = CharacterName(codePoint);

  const std::string utf8 = Utf8Encode(codePoint);
  facts.utf8 = HexBytes(utf8, "", " ");
  facts.utf16 = Utf16Units(codePoint);
  if (const auto byte = AnsiFromCodePoint(codePoint)) facts.windows1252 = UpperHex(*byte, 2);

  if (const auto name = HtmlReferenceName(codePoint)) facts.htmlNamed = "&" + std::string(*name) + ";";
  // The decimal and hexadecimal references are set together or not at all.
  if (HtmlNumericReferenceReadsBack(codePoint)) {
    facts.htmlDecimal = "&#" + std::to_string(static_cast<unsigned long>(codePoint)) + ";";
    facts.htmlHex = "&#x" + UpperHex(codePoint, 1) + ";";
  }
  facts.url = HexBytes(utf8, "%", "");

  facts.c = CStringEscape(codePoint);
  facts.cpp = CppStringEscape(codePoint);
  facts.csharp = CSharpStringEscape(codePoint);
  facts.java = JavaStringEscape(codePoint);
  facts.javascript = JavaScriptStringEscape(codePoint);
  facts.json = JsonStringEscape(codePoint);
  facts.python = PythonStringEscape(codePoint);
  facts.rust = RustStringEscape(codePoint);
  facts.css = CssStringEscape(codePoint);
  return facts;
}

std::optional<char32_t> DecodeUtf8At(std::string_view text, std::size_t at, std::size_t& length) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  // text[at] is read unchecked, so `at` must lie inside the text.
  const unsigned char lead = byte(at);
  if (lead < 0x80) {
    length = 1;
    return lead;
  }
  std::size_t count;
  char32_t cp;
  char32_t least;
  // Leads 0xC0 and 0xC1 could only start overlong two-byte forms, and leads above 0xF4 could only
  // start values beyond U+10FFFF, so they fall to the last branch together with stray continuation
  // bytes.
  if (lead >= 0xC2 && lead <= 0xDF) count = 2, cp = lead & 0x1F, least = 0x80;
  else if (lead >= 0xE0 && lead <= 0xEF) count = 3, cp = lead & 0x0F, least = 0x800;
  else if (lead >= 0xF0 && lead <= 0xF4) count = 4, cp = lead & 0x07, least = 0x10000;
  else return std::nullopt;
  // A sequence cut off by the end of the text is rejected without reading past it.
  if (at + count > text.size()) return std::nullopt;
  for (std::size_t i = 1; i < count; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (byte(at + i) & 0x3F);
  }
  // `least` catches the overlong forms that the lead byte alone cannot: E0 80 80 decodes to 0,
  // which is below 0x800. On failure `length` is left as it was.
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  length = count;
  return cp;
}

}  // namespace glyphwell
