#pragma once

#include <QString>

#include <string_view>

namespace glyphwell {

// A UTF-8 text as a QString, every character kept. Qt's own conversions (fromUtf8, fromStdString)
// drop a leading U+FEFF as a byte order mark, and a text that is that character alone comes out
// empty. Invalid bytes become U+FFFD, as there.
QString QStringFromUtf8(std::string_view utf8);

}  // namespace glyphwell
