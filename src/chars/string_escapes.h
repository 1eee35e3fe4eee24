#pragma once

#include <optional>
#include <string>

namespace glyphwell {

// How to write one code point inside a double-quoted string literal of a language so that it reads
// back as exactly that code point (for C and C++: as its UTF-8 bytes in a plain char string). The
// character itself only where it is printable ASCII; a named escape where the language has one;
// a numeric escape otherwise. No escape swallows a character written after it, so forms may be
// put side by side and followed by any text. None where the language cannot write the code point;
// every function expects a scalar value (no surrogate, nothing above U+10FFFF).
std::optional<std::string> CStringEscape(char32_t codePoint);
std::optional<std::string> CppStringEscape(char32_t codePoint);
std::optional<std::string> CSharpStringEscape(char32_t codePoint);
std::optional<std::string> JavaStringEscape(char32_t codePoint);
std::optional<std::string> JavaScriptStringEscape(char32_t codePoint);
std::optional<std::string> JsonStringEscape(char32_t codePoint);
std::optional<std::string> PythonStringEscape(char32_t codePoint);
std::optional<std::string> RustStringEscape(char32_t codePoint);
std::optional<std::string> CssStringEscape(char32_t codePoint);

}  // namespace glyphwell
