#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace glyphwell {

// Windows-1252 is the program's code page on every platform. The five bytes it leaves
// undefined (129, 141, 143, 144, 157) stand for the C1 controls of the same number.
char32_t AnsiToCodePoint(unsigned char byte);
std::string AnsiToUtf8(std::string_view ansi);
std::optional<unsigned char> AnsiFromCodePoint(char32_t cp);  // no value where Windows-1252 has no byte

}  // namespace glyphwell
