#pragma once

#include <optional>
#include <cstddef>
#include <string>
#include <string_view>

namespace glyphwell {

// What a programmer or web author needs to write one code point down: its numbers, its encodings
// and the escapes that bring it back in each language. Every escape is pure ASCII.
struct CharFacts {
  char32_t codePoint = 0;
  std::string notation;                     // "U+20AC": at least four upper-case hex digits
  std::optional<std::string> name;          // none for private use, unassigned and noncharacters
  std::string utf8;                         // "E2 82 AC"
  std::string utf16;                        // "20AC", "D83D DE00"
  std::optional<std::string> windows1252;   // "80" for U+20AC
  std::optional<std::string> htmlNamed;     // "&euro;"
  std::optional<std::string> htmlDecimal;   // "&#8364;"
  std::optional<std::string> htmlHex;       // "&#x20AC;"
  std::string url;                          // "%E2%82%AC": every byte, ASCII letters too
  // Inside a double-quoted string literal (a CSS string for CSS); none where no escape can bring
  // the character back.
  std::optional<std::string> c, cpp, csharp, java, javascript, json, python, rust, css;
};

// Every fact of a code point; nothing for surrogates (U+D800-U+DFFF) and values above U+10FFFF.
std::optional<CharFacts> DescribeCodePoint(char32_t codePoint);

// The bytes of a code point's UTF-8, for a code point DescribeCodePoint accepts.
std::string Utf8Encode(char32_t codePoint);

// The code point of the UTF-8 sequence that starts at `at`, its byte count in `length`; nothing
// where the byte there starts no valid sequence (an overlong form, a surrogate, beyond U+10FFFF, a
// cut-off or stray continuation byte), so that a reader can report that one byte and go on.
std::optional<char32_t> DecodeUtf8At(std::string_view text, std::size_t at, std::size_t& length);

}  // namespace glyphwell
