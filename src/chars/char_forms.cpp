/*
 * Lists the copy forms that a character or a table row offers, and produces each form's text.
 * CharFormText picks one CharFacts field by key. RowForms and RowFormText add the table's view: a
 * row's code becomes a code point through the ANSI table, or goes to the key forms in the key
 * table.
 */
#include "chars/char_forms.h"

#include <array>

#include "base/hex_digits.h"
#include "keys/key_facts.h"
#include "tables/ansi.h"

namespace glyphwell {

namespace {

// This order is the list order. The keys are what the settings file stores, so an unknown or
// renamed key gets nothing from CharFormText.
constexpr std::array<CharForm, 17> kForms = {{
    {"unicode", "U+ notation"},
    {"utf8", "UTF-8 bytes"},
    {"hex", "Hexadecimal (0x)"},
    {"html_named", "HTML named reference"},
    {"html_decimal", "HTML decimal reference"},
    {"html_hex", "HTML hexadecimal reference"},
    {"url", "URL (percent-encoded)"},
    {"c", "C escape"},
    {"cpp", "C++ escape"},
    {"csharp", "C# escape"},
    {"java", "Java escape"},
    {"javascript", "JavaScript escape"},
    {"json", "JSON escape"},
    {"python", "Python escape"},
    {"rust", "Rust escape"},
    {"css", "CSS escape"},
    {"character", "Character"},
}};

// At least one digit: 0 becomes "0x0" and 128 becomes "0x80".
std::string HexNumber(char32_t value) { return "0x" + UpperHex(value, 1); }

}  // namespace

std::span<const CharForm> CharForms() { return kForms; }

std::optional<std::string> CharFormText(std::string_view key, const CharFacts& facts) {
  if (key == "unicode") return facts.notation;
  if (key == "utf8") return facts.utf8;
  if (key == "hex") return HexNumber(facts.codePoint);
  if (key == "html_named") return facts.htmlNamed;
  if (key == "html_decimal") return facts.htmlDecimal;
  if (key == "html_hex") return facts.htmlHex;
  if (key == "url") return facts.url;
  if (key == "c") return facts.c;
  if (key == "cpp") return facts.cpp;
  if (key == "csharp") return facts.csharp;
  if (key == "java") return facts.java;
  if (key == "javascript") return facts.javascript;
  if (key == "json") return facts.json;
  if (key == "python") return facts.python;
  if (key == "rust") return facts.rust;
  if (key == "css") return facts.css;
  if (key == "character") return Utf8Encode(facts.codePoint);
  return std::nullopt;
}

std::optional<std::string> CharFormText(std::string_view key, char32_t codePoint) {
  const std::optional<CharFacts> facts = DescribeCodePoint(codePoint);
  // Surrogates and values above U+10FFFF get nothing for any key, because DescribeCodePoint
  // rejects them.
  return facts ? CharFormText(key, *facts) : std::nullopt;
}

std::vector<CharForm> RowForms(TableKind table) {
  std::vector<CharForm> forms;
  for (const CharForm& form : kForms) {
    // The key table keeps only "hex" from this list; the character tables keep every form but
    // "character".
    if (table == TableKind::VirtualKey ? form.key == "hex" : form.key != "character") forms.push_back(form);
  }
  if (table == TableKind::VirtualKey) {
    for (const KeyForm& form : KeyForms()) forms.push_back({form.key, form.caption});
  }
  return forms;
}

std::optional<std::string> RowFormText(TableKind table, std::string_view key, Code code) {
  if (code < 0 || code > 255) return std::nullopt;
  // Checked before the table kind, so the key table's "hex" also comes from here.
  if (key == "hex") return HexNumber(static_cast<char32_t>(code));
  if (table == TableKind::VirtualKey) return KeyFormText(key, code);
  // The ASCII table and the HTML table both map the byte through the ANSI table before describing
  // it.
  return CharFormText(key, AnsiToCodePoint(static_cast<unsigned char>(code)));
}

}  // namespace glyphwell
