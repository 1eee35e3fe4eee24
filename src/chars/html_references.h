#pragma once

#include <optional>
#include <string_view>

namespace glyphwell {

// The name of HTML's named character reference for a code point ("euro" for U+20AC), without the
// ampersand and semicolon; where HTML has several, the HTML 4 one, else the shortest. None where
// no reference names the code point alone.
std::optional<std::string_view> HtmlReferenceName(char32_t codePoint);

// The code point that a name of this table stands for ("rarr" for U+2192), as HTML matches it:
// whole and in its case. None for a name the table does not hold.
std::optional<char32_t> HtmlReferenceCodePoint(std::string_view name);

// Whether "&#N;" reads back as the code point itself. The HTML parser turns NUL into U+FFFD and
// the C1 controls into the Windows-1252 characters of the same byte.
bool HtmlNumericReferenceReadsBack(char32_t codePoint);

}  // namespace glyphwell
