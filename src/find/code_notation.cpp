/*
 * Reads the code a typed query writes down. ParseCodeNotation lowercases the query once and tries
 * its forms in a fixed order, and the first prefix or shape that fits decides. Each form hands its
 * digits to Number, which turns away anything past U+10FFFF. The byte forms go through HexBytes
 * and then SingleCodePoint, so their bytes must decode as exactly one code point. Each result says
 * whether it was written as a table's code or as a code point, and LooksLikeCodeNotation checks
 * prefixes only, without parsing.
 */
#include "find/code_notation.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>

#include "chars/char_facts.h"

namespace glyphwell {

namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }
bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The value of lower-case digits in a base; nothing for no digits, a stray character or a value
// beyond the last code point (so that no count of digits can overflow).
std::optional<char32_t> Number(std::string_view digits, int base) {
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : digits) {
    int digit;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else return std::nullopt;
    if (digit >= base) return std::nullopt;
    // The bound is checked after every digit, so the value never outgrows 0x10FFFF * 16 + 15 and
    // leading zeros of any count are harmless: "0000000041" in base 16 gives 0x41.
    value = value * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
    if (value > kLastCodePoint) return std::nullopt;
  }
  return static_cast<char32_t>(value);
}

// Pairs of hex digits, each after a percent sign ("%C2%BB") or separated by single spaces ("C2 BB").
std::optional<std::string> HexBytes(std::string_view text, bool percent) {
  std::string bytes;
  std::size_t at = 0;
  while (at < text.size()) {
    // Only the first spaced pair goes without a separator: "c2 bb" gives the bytes C2 BB, while
    // "c2bb" or "c2  bb" gives nothing.
    if (percent) {
      if (text[at] != '%') return std::nullopt;
      ++at;
    } else if (at > 0) {
      if (text[at] != ' ') return std::nullopt;
      ++at;
    }
    if (at + 2 > text.size()) return std::nullopt;
    const auto value = Number(text.substr(at, 2), 16);
    if (!value) return std::nullopt;
    bytes += static_cast<char>(*value);
    at += 2;
  }
  return bytes;
}

// "\ud83d\ude00": a high and a low surrogate, as JavaScript, JSON and Java write a code point
// beyond the first plane. Nothing when the halves are not such a pair.
std::optional<char32_t> SurrogatePair(std::string_view v) {
  if (v.size() != 12 || v.substr(6, 2) != "\\u") return std::nullopt;
  const auto high = Number(v.substr(2, 4), 16);
  const auto low = Number(v.substr(8, 4), 16);
  if (!high || !low || *high < 0xD800 || *high > 0xDBFF || *low < 0xDC00 || *low > 0xDFFF) return std::nullopt;
  // Example: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
  return 0x10000 + ((*high - 0xD800) << 10) + (*low - 0xDC00);
}

}  // namespace

std::optional<char32_t> SingleCodePoint(std::string_view text) {
  std::size_t length = 0;
  if (text.empty()) return std::nullopt;
  const std::optional<char32_t> cp = DecodeUtf8At(text, 0, length);
  return cp && length == text.size() ? cp : std::nullopt;
}

std::optional<NamedCode> ParseCodeNotation(std::string_view query) {
  const std::string q = Lower(query);
  const std::string_view v = q;
  const auto code = [](std::optional<char32_t> n) { return n ? std::optional<NamedCode>(NamedCode{*n, false}) : std::nullopt; };
  const auto point = [](std::optional<char32_t> n) { return n ? std::optional<NamedCode>(NamedCode{*n, true}) : std::nullopt; };
  // Plain digits are a table's code: "187" is code 187.
  if (!v.empty() && std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; })) return code(Number(v, 10));
  if (StartsWith(v, "0x")) return code(Number(v.substr(2), 16));
  if (StartsWith(v, "\\x")) return code(Number(v.substr(2), 16));
  // Tested before "&#" because "&#x" starts with it too; the semicolon is optional, so "&#xbb;"
  // and "&#xbb" both read "bb".
  if (StartsWith(v, "&#x")) return code(Number(EndsWith(v, ";") ? v.substr(3, v.size() - 4) : v.substr(3), 16));
  if (StartsWith(v, "&#")) return code(Number(EndsWith(v, ";") ? v.substr(2, v.size() - 3) : v.substr(2), 10));
  if (StartsWith(v, "u+")) return point(Number(v.substr(2), 16));
  if (StartsWith(v, "\\u{") && EndsWith(v, "}")) return point(Number(v.substr(3, v.size() - 4), 16));
  if (StartsWith(v, "\\u") && v.find('\\', 1) != std::string_view::npos) return point(SurrogatePair(v));
  if (StartsWith(v, "\\u")) return point(Number(v.substr(2), 16));
  // "bbh" is code 0xBB; the size check keeps a lone "h" out.
  if (v.size() > 1 && EndsWith(v, "h") && std::all_of(v.begin(), v.end() - 1, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); })) {
    return code(Number(v.substr(0, v.size() - 1), 16));
  }
  if (StartsWith(v, "%")) {
    const auto bytes = HexBytes(v, true);
    return bytes ? point(SingleCodePoint(*bytes)) : std::nullopt;
  }
  // Five characters are the fewest that two spaced pairs take, so a single pair such as "bb" is
  // never read here.
  if (v.size() >= 5) {
    const auto bytes = HexBytes(v, false);
    if (bytes) return point(SingleCodePoint(*bytes));
  }
  return std::nullopt;
}

// Only prefixes count, so "bbh" and "c2 bb" do not look like a notation.
bool LooksLikeCodeNotation(std::string_view query) {
  const std::string q = Lower(query);
  for (const char* prefix : {"0x", "\\x", "&#", "u+", "\\u", "%"}) {
    if (StartsWith(q, prefix)) return true;
  }
  return false;
}

}  // namespace glyphwell
