/*
 * Converts between paths and text through Qt's locale file-name encoding.
 */
#include "services/path_text.h"

#include <QFile>

namespace glyphwell {

QString PathText(const std::filesystem::path& path) { return QFile::decodeName(QByteArray::fromStdString(path.native())); }

std::optional<QString> ExactPathText(const std::filesystem::path& path) {
  QString text = PathText(path);
  // Encoding the text back and comparing bytes catches replacement characters, which name a
  // different file.
  if (QFile::encodeName(text).toStdString() != path.native()) return std::nullopt;
  return text;
}

std::filesystem::path PathOf(const QString& text) { return std::filesystem::path(QFile::encodeName(text).toStdString()); }

}  // namespace glyphwell
