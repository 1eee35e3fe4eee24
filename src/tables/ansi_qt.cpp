#include "tables/ansi_qt.h"

#include <QList>

#include "tables/ansi.h"

namespace glyphwell {

QString FromAnsi(std::string_view ansi) { return QString::fromStdString(AnsiToUtf8(ansi)); }

std::string ToAnsi(const QString& text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  for (char32_t cp : text.toUcs4()) {
    auto byte = AnsiFromCodePoint(cp);
    out.push_back(byte ? static_cast<char>(*byte) : '?');
  }
  return out;
}

}  // namespace glyphwell
