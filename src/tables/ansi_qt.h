#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace glyphwell {

// Where Windows-1252 core texts meet QString, and back.
QString FromAnsi(std::string_view ansi);
std::string ToAnsi(const QString& text);  // a character without a Windows-1252 byte becomes '?'

}  // namespace glyphwell
