#include "chars/string_escapes.h"

#include <string_view>

#include "chars/char_facts.h"
#include "base/hex_digits.h"

namespace glyphwell {
namespace {

bool IsPrintableAscii(char32_t cp) { return cp >= 0x20 && cp <= 0x7E; }

// The character itself; the quote and the backslash need a backslash before them.
std::string PlainAscii(char32_t cp) {
  if (cp == U'"' || cp == U'\\') return {'\\', static_cast<char>(cp)};
  return std::string(1, static_cast<char>(cp));
}

// The one-letter escapes of the controls U+0007..U+000D ("abtnvfr" in that order); each language
// knows a subset of them, given by its letters.
std::optional<std::string> LetterEscape(char32_t cp, std::string_view letters) {
  if (cp < 0x07 || cp > 0x0D) return std::nullopt;
  const char letter = "abtnvfr"[cp - 0x07];
  if (letters.find(letter) == std::string_view::npos) return std::nullopt;
  return std::string{'\\', letter};
}

// Exactly three octal digits a byte: a shorter octal escape would take a digit written after it.
std::string OctalBytes(char32_t cp) {
  std::string text;
  for (const unsigned char byte : Utf8Encode(cp)) {
    text += '\\';
    text += static_cast<char>('0' + (byte >> 6));
    text += static_cast<char>('0' + ((byte >> 3) & 7));
    text += static_cast<char>('0' + (byte & 7));
  }
  return text;
}

std::string U4(char32_t cp) { return "\\u" + UpperHex(cp, 4); }

// A code point above U+FFFF as the two \u escapes of its UTF-16 surrogate pair.
std::string U4Pair(char32_t cp) {
  const char32_t offset = cp - 0x10000;
  return U4(0xD800 + (offset >> 10)) + U4(0xDC00 + (offset & 0x3FF));
}

std::string U4OrU8(char32_t cp) { return cp <= 0xFFFF ? U4(cp) : "\\U" + UpperHex(cp, 8); }

std::string U4OrPair(char32_t cp) { return cp <= 0xFFFF ? U4(cp) : U4Pair(cp); }

}  // namespace

std::optional<std::string> CStringEscape(char32_t cp) {
  // C still reads trigraphs: "??=" in a string is "#". A question mark written \? never starts one.
  if (cp == '?') return "\\?";
  if (IsPrintableAscii(cp)) return PlainAscii(cp);
  if (auto named = LetterEscape(cp, "abtnvfr")) return named;
  // C refuses a universal character name below U+00A0 (but for $, @ and `), so the controls
  // are written as their UTF-8 bytes; \x would run on into a hex digit after it.
  if (cp < 0xA0) return OctalBytes(cp);
  return U4OrU8(cp);
}

std::optional<std::string> CppStringEscape(char32_t cp) {
  // C++ would take \u0080 in a literal, but the C form is valid C++ too and reads back the same.
  return CStringEscape(cp);
}

std::optional<std::string> CSharpStringEscape(char32_t cp) {
  if (IsPrintableAscii(cp)) return PlainAscii(cp);
  if (auto named = LetterEscape(cp, "abtnvfr")) return named;
  // C# has no octal escapes, so \0 never takes a digit after it; its \x takes up to four digits,
  // so it is never used.
  if (cp == 0) return "\\0";
  return U4OrU8(cp);
}

std::optional<std::string> JavaStringEscape(char32_t cp) {
  // Java turns every \uXXXX into its character before it reads a literal: \u0022, \u005C,
  // \u000A and \u000D would end the literal, escape what follows or end the line. The first
  // two are printable and the last two have letters, so they never reach the \u form.
  if (IsPrintableAscii(cp)) return PlainAscii(cp);
  if (auto named = LetterEscape(cp, "btnfr")) return named;
  return U4OrPair(cp);
}

std::optional<std::string> JavaScriptStringEscape(char32_t cp) {
  if (IsPrintableAscii(cp)) return PlainAscii(cp);
  // No \0: before a digit it is an octal escape, which strict mode refuses.
  if (auto named = LetterEscape(cp, "btnvfr")) return named;
  if (cp <= 0xFFFF) return U4(cp);
  return "\\u{" + UpperHex(cp, 4) + "}";
}

std::optional<std::string> JsonStringEscape(char32_t cp) {
  if (IsPrintableAscii(cp)) return PlainAscii(cp);
  if (auto named = LetterEscape(cp, "btnfr")) return named;
  return U4OrPair(cp);
}

std::optional<std::string> PythonStringEscape(char32_t cp) {
  if (IsPrintableAscii(cp)) return PlainAscii(cp);
  if (auto named = LetterEscape(cp, "abtnvfr")) return named;
  // \x takes exactly two digits, unlike an octal escape.
  if (cp <= 0xFF) return "\\x" + UpperHex(cp, 2);
  return U4OrU8(cp);
}

std::optional<std::string> RustStringEscape(char32_t cp) {
  if (IsPrintableAscii(cp)) return PlainAscii(cp);
  if (auto named = LetterEscape(cp, "tnr")) return named;
  if (cp == 0) return "\\0";  // Rust has no octal escapes: a digit after \0 stays a digit
  if (cp <= 0x7F) return "\\x" + UpperHex(cp, 2);  // \x stops at 7F
  return "\\u{" + UpperHex(cp, 4) + "}";
}

std::optional<std::string> CssStringEscape(char32_t cp) {
  if (IsPrintableAscii(cp)) return PlainAscii(cp);
  // CSS reads an escape of zero as U+FFFD, and NUL has no other form.
  if (cp == 0) return std::nullopt;
  // The escape's hex runs on into hex digits after it; the one space after it ends it and is
  // taken with it, so it is always written.
  return "\\" + UpperHex(cp, 1) + " ";
}

}  // namespace glyphwell
