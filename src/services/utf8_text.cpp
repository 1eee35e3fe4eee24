/*
 * Decodes UTF-8 into a QString through a decoder made fresh for each call.
 */
#include "services/utf8_text.h"

#include <QStringDecoder>

namespace glyphwell {

QString QStringFromUtf8(std::string_view utf8) {
  // ConvertInitialBom keeps a leading U+FEFF as a character.
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
  return decoder.decode(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

}  // namespace glyphwell
