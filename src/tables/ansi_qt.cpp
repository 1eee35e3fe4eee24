#include "tables/ansi_qt.h"

#include <QList>

#include "tables/ansi.h"

namespace glyphwell {

QString FromAnsi(std::string_view ansi) {
  // Every Windows-1252 byte stands for one character of the basic plane: one QChar each, no UTF-8
  // on the way (the lists convert a few thousand cells per rebuild).
  QString text(static_cast<qsizetype>(ansi.size()), Qt::Uninitialized);
  QChar* out = text.data();
  for (char c : ansi) *out++ = QChar(static_cast<char16_t>(AnsiToCodePoint(static_cast<unsigned char>(c))));
  return text;
}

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
